/*
 * Sends every message, input and chooser request to one provider: the one installed through
 * setDialogProvider when set, otherwise Qt's standard dialogs parented to the active window.
 * Untitled message and input boxes get the application title, and everything else is passed on
 * unchanged. A single table ties each Buttons value to its name and its answers from left to
 * right. The Qt provider uses that table both to build a message box and to turn the pressed
 * standard button back into an Answer.
 */
#include "common/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <array>

namespace tz {
namespace {

// One row per Buttons value. Only the first count entries of answers are used, in the order the
// buttons appear, which is also the order defaultButton indexes.
struct ButtonSpec {
    Buttons buttons;
    const char* name;
    std::array<Answer, 3> answers;
    int count;
};

constexpr ButtonSpec kButtonSpecs[] = {
    {Buttons::OK, "OK", {Answer::OK}, 1},
    {Buttons::OKCancel, "OKCancel", {Answer::OK, Answer::Cancel}, 2},
    {Buttons::YesNo, "YesNo", {Answer::Yes, Answer::No}, 2},
    {Buttons::YesNoCancel, "YesNoCancel", {Answer::Yes, Answer::No, Answer::Cancel}, 3},
    {Buttons::RetryCancel, "RetryCancel", {Answer::Retry, Answer::Cancel}, 2},
    {Buttons::AbortRetryIgnore, "AbortRetryIgnore", {Answer::Abort, Answer::Retry, Answer::Ignore}, 3},
};

// A value missing from the table falls back to the first row, so an unknown Buttons shows a single
// OK button and is named "OK".
const ButtonSpec& specOf(Buttons buttons)
{
    for (const auto& s : kButtonSpecs)
        if (s.buttons == buttons) return s;
    return kButtonSpecs[0];
}

QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    // Reached only for a value outside the enum, which then maps to OK.
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// What a window manager puts beside the title: the window's icon and three buttons.
constexpr int kTitleBarControls = 160;

class QtDialogs final : public DialogProvider {
public:
    Answer message(const MessageRequest& r) override
    {
        const std::unique_ptr<QMessageBox> box = makeMessageBox(r, QApplication::activeWindow());
        const ButtonSpec& spec = specOf(r.buttons);
        const int pressed = box->exec();
        // Every button was added as a standard one, so exec returns the pressed standard button.
        // If nothing matches, the box was closed from the title bar: YesNo then answers No,
        // AbortRetryIgnore answers Ignore, and OK answers OK.
        for (int i = 0; i < spec.count; ++i)
            if (pressed == standardButton(spec.answers[i])) return spec.answers[i];
        // Closed by the title bar: the cancelling answer where there is one.
        return spec.count > 1 ? spec.answers[spec.count - 1] : spec.answers[0];
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial) override
    {
        bool ok = false;
        QString text =
            QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
        // ok is false on Cancel, which keeps an empty typed text apart from a cancelled box.
        if (!ok) return std::nullopt;
        return text;
    }
    std::optional<QColor> color(const QColor& initial) override
    {
        QColor c = QColorDialog::getColor(initial, QApplication::activeWindow());
        // getColor returns an invalid colour when the dialog is cancelled.
        if (!c.isValid()) return std::nullopt;
        return c;
    }
    std::optional<QString> openFile(const FileRequest& r) override
    {
        return nonEmpty(QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, r.folder, r.filter));
    }
    std::optional<QString> saveFile(const FileRequest& r) override
    {
        return nonEmpty(QFileDialog::getSaveFileName(QApplication::activeWindow(), r.title, r.folder, r.filter));
    }
    std::optional<QString> folder(const QString& title, const QString& start) override
    {
        return nonEmpty(QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start));
    }

private:
    // Qt's file dialogs answer a cancel with an empty path, so an empty path becomes no answer.
    static std::optional<QString> nonEmpty(const QString& s)
    {
        if (s.isEmpty()) return std::nullopt;
        return s;
    }
};

// Not owned here: an installed provider must outlive its use until it is replaced or reset with
// nullptr.
DialogProvider* g_provider = nullptr;

DialogProvider& provider()
{
    static QtDialogs qtDialogs;
    return g_provider ? *g_provider : qtDialogs;
}

// Only message and input boxes go through this; chooser titles are passed as given.
QString titled(const QString& title) { return title.isEmpty() ? applicationTitle() : title; }

}   // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& r, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(qtIcon(r.icon), r.title, r.text, QMessageBox::NoButton, parent);
    const ButtonSpec& spec = specOf(r.buttons);
    for (int i = 0; i < spec.count; ++i) {
        auto* b = box->addButton(standardButton(spec.answers[i]));
        // An index outside 0..count-1 matches no button and leaves Qt's own default.
        if (i == r.defaultButton) box->setDefaultButton(b);
    }
    // A short message under a long title would cut the title in the title bar.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(r.title) + kTitleBarControls;
    // The spacer sits in a new row spanning every column, with a fixed width and no height, so the
    // grid cannot make the box narrower than the title. A box whose layout is not a grid gets no
    // such minimum.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    return box;
}

QString applicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Talvane Zuvazeza (2009) 1.0") : name;
}

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, int defaultButton)
{
    return provider().message({text, titled(title), icon, buttons, defaultButton});
}

Answer msgBox(const Message& m) { return msgBox(m.text, m.buttons, m.icon, m.title, m.defaultButton); }

QString inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    // Cancel and an empty entry both come back as an empty text here; callers that must tell them
    // apart use inputBoxOrCancel.
    return inputBoxOrCancel(prompt, title, initial).value_or(QString());
}

std::optional<QString> inputBoxOrCancel(const QString& prompt, const QString& title, const QString& initial)
{
    return provider().input(prompt, titled(title), initial);
}

std::optional<QColor> chooseColor(const QColor& initial) { return provider().color(initial); }
std::optional<QString> chooseOpenFile(const FileRequest& r) { return provider().openFile(r); }
std::optional<QString> chooseSaveFile(const FileRequest& r) { return provider().saveFile(r); }
std::optional<QString> chooseFolder(const QString& title, const QString& start)
{
    return provider().folder(title, start);
}

void setDialogProvider(DialogProvider* p) { g_provider = p; }

QString iconName(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QStringLiteral("information");
    case Icon::Question: return QStringLiteral("question");
    case Icon::Exclamation: return QStringLiteral("exclamation");
    case Icon::Critical: return QStringLiteral("critical");
    case Icon::None: break;
    }
    return QStringLiteral("none");
}

// Uses the same table as the buttons shown, so the name matches what specOf picks, including its
// OK fallback.
QString buttonsName(Buttons buttons) { return QString::fromLatin1(specOf(buttons).name); }

}   // namespace tz

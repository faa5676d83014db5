/*
 * Passes the Source box's text through the cryptogram's encrypt or decrypt under the typed
 * password and shows the outcome in the Result box. The "remove spaces" check box applies only to
 * encryption. Out-of-memory during either call is caught and leaves Result as it was. An event
 * filter shared by the two message boxes and the password box takes over Ctrl+A. A greeting header
 * built from five labels and a timer is loaded with the form.
 */
#include "utilities/windows/CryptogramForm.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <new>

#include "common/Controls.h"
#include "common/GreetingHeader.h"
#include "common/Pointers.h"
#include "common/Units.h"
#include "utilities/Cryptogram.h"

namespace tz {
namespace {

// Ctrl+A alone selects everything in the two message boxes; with Shift or Alt, and in
// the password box at all, the key does nothing (Qt would select all by itself).
class SelectAllKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // ShortcutOverride is caught as well as KeyPress, because Qt asks it first whether a key
        // combination may become a shortcut.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked off so only Ctrl, Shift and Alt decide the outcome.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() != Qt::Key_A || !(mods & Qt::ControlModifier)) return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt deliver Ctrl+A as an ordinary key press, which the
            // branch below then consumes.
            event->accept();   // keep it a key press of the box, not a shortcut
            return true;
        }
        auto* area = qobject_cast<QPlainTextEdit*>(watched);
        // The password box is a QLineEdit, so the cast yields null there and the key is swallowed
        // without selecting. Ctrl+Shift+A or Ctrl+Alt+A is swallowed in every box.
        if (area && mods == Qt::ControlModifier) area->selectAll();
        return true;
    }
};

QPlainTextEdit* addMessageBox(QWidget* parent, const QString& name, const QRect& place)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(twipRect(place.x(), place.y(), place.width(), place.height()));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of inserting a tab character into the message.
    box->setTabChangesFocus(true);
    return box;
}

}   // namespace

CryptogramForm::CryptogramForm()
{
    setWindowTitle(QStringLiteral("Professional Cryptogram"));
    setDialogFrame();
    setFixedTwipSize(15150, 8310);

    QLabel* title = addLabel(this, QStringLiteral("Label5"), QStringLiteral("The ZAZAREDI Cryptogram"),
                             QRect(4200, 120, 6600, 600));
    title->setFont(makeFont({"Arial", 18, true, true}));
    title->setAlignment(Qt::AlignCenter);
    // Five named label placements and a timer name are handed over; load() below is what sets them
    // going.
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label6"), QRect(240, 180, 600, 420)},
                                          {QStringLiteral("Label8"), QRect(840, 120, 3240, 540)},
                                          {QStringLiteral("Label9"), QRect(11040, 120, 840, 360)},
                                          {QStringLiteral("Label7"), QRect(11880, 120, 3000, 360)},
                                          {QStringLiteral("Label13"), QRect(11040, 480, 3840, 360)},
                                          QStringLiteral("Timer1")});

    addLabel(this, QStringLiteral("lblSource"), QStringLiteral("Source:"), QRect(240, 960, 2400, 300));
    source_ = addMessageBox(this, QStringLiteral("txtSource"), QRect(240, 1260, 7200, 4260));
    addLabel(this, QStringLiteral("lblResult"), QStringLiteral("Result:"), QRect(7680, 960, 2400, 300));
    result_ = addMessageBox(this, QStringLiteral("txtResult"), QRect(7680, 1260, 7200, 4260));

    addLabel(this, QStringLiteral("lblPassword"), QStringLiteral("Password:"), QRect(240, 5760, 1320, 360));
    password_ = addTextBox(this, QStringLiteral("txtPassword"), QRect(1560, 5700, 4440, 420));
    // Password echo hides the typed characters.
    password_->setEchoMode(QLineEdit::Password);

    // The check box is read only by encrypt; decrypt takes no such flag.
    extra_ = new QCheckBox(QStringLiteral("Extra Encryption - Remove Spaces"), this);
    extra_->setObjectName(QStringLiteral("chkExtra"));
    extra_->setGeometry(twipRect(7680, 5700, 7200, 420));
    QLabel* explanation = addLabel(this, QStringLiteral("lblExtra"),
                                   QStringLiteral("removing spaces from encoded message makes it harder to read, "
                                                  "but also almost impossible to break"),
                                   QRect(7680, 6120, 7200, 600));
    explanation->setWordWrap(true);

    // A single filter object, owned by the form, serves all three boxes.
    auto* filter = new SelectAllKey(this);
    for (QWidget* box :
         {static_cast<QWidget*>(source_), static_cast<QWidget*>(result_), static_cast<QWidget*>(password_)})
        box->installEventFilter(filter);

    connect(addButton(this, QStringLiteral("cmdEncrypt"), QStringLiteral("Encrypt"), QRect(240, 6480, 1800, 540)),
            &QPushButton::clicked, this, &CryptogramForm::encrypt);
    connect(addButton(this, QStringLiteral("cmdDecrypt"), QStringLiteral("Decrypt"), QRect(2280, 6480, 1800, 540)),
            &QPushButton::clicked, this, &CryptogramForm::decrypt);
    connect(addButton(this, QStringLiteral("cmdReset"), QStringLiteral("Reset"), QRect(4320, 6480, 1800, 540)),
            &QPushButton::clicked, this, [this] {
                // Reset empties only the two message boxes; the password and the check box keep
                // their state.
                source_->clear();
                result_->clear();
            });

    ClickLabel* back =
        addClickLabel(this, QStringLiteral("Label10"), QStringLiteral("<< Back"), QRect(13200, 7080, 1680, 420));
    back->setFont(makeFont({"Arial", 12, true, true}));
    back->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    back->setCursor(tz::handPointer());
    setTextColor(back, Qt::blue);
    connect(back, &ClickLabel::clicked, this, &Form::goBack);
}

void CryptogramForm::load() { greeting_->load(); }

void CryptogramForm::encrypt()
{
    try {
        // Any newline inside the Result text comes from Encrypt_PRO itself; showResult only
        // adjusts CR LF pairs.
        showResult(cryptogram::Encrypt_PRO(source_->toPlainText(), password_->text(), extra_->isChecked()));
    } catch (const std::bad_alloc&) {
        // The Result box keeps what it had.
    }
}

void CryptogramForm::decrypt()
{
    try {
        // Decryption ignores the check box, so the same password alone must undo the message.
        showResult(cryptogram::Decrypt_PRO(source_->toPlainText(), password_->text()));
    } catch (const std::bad_alloc&) {}
}

// The box keeps lines apart by itself; CR LF pairs become its line breaks.
void CryptogramForm::showResult(const QString& text)
{
    QString lines = text;
    // For example "ab\r\ncd" becomes "ab\ncd"; a lone CR or LF is left as it is.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result_->setPlainText(lines);
}

TZ_REGISTER_FORM("ProEnc", CryptogramForm, "Login", false)

}   // namespace tz

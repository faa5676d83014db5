/*
 * Builds one fixed-size results window for each ResultRow and registers them all during static
 * initialization. Six captioned boxes show the row's figures; only the name box can be edited, and
 * load fills it from the session. A button opens the record file, and a plain-text note gives the
 * contact details. confirm writes the record, reports whether the write worked, and then moves on
 * according to the number of correct answers. Closing is refused, so OK is the only way out.
 */
#include "quiz/windows/ResultForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "common/Browser.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DataFiles.h"
#include "common/DateText.h"
#include "common/Forms.h"
#include "common/Session.h"
#include "common/Units.h"
#include "quiz/windows/QuizLock.h"

namespace tz {
using namespace quiz;

namespace {

// The path button's picture: a sheet of paper with a folded corner and lines of text.
QIcon recordIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 90), 3));
    p.setBrush(Qt::white);
    const QPointF sheet[] = {{12, 4}, {42, 4}, {54, 16}, {54, 60}, {12, 60}};
    p.drawPolygon(sheet, 5);
    // The polyline draws the folded corner inside the sheet's cut edge.
    p.drawPolyline(QPolygonF({{42, 4}, {42, 16}, {54, 16}}));
    p.setPen(QPen(QColor(40, 90, 200), 3));
    // Four text lines are drawn at y 26, 34, 42 and 50.
    for (int y = 26; y <= 50; y += 8) p.drawLine(20, y, 46, y);
    return QIcon(pixmap);
}

struct Field {
    const char* label;
    const char* caption;
    const char* box;
};

}   // namespace

// The record path is resolved once. It is used as the shown value, the tooltip, the browser target
// and the file that confirm appends to.
ResultForm::ResultForm(const ResultRow& row) : row_(row), recordPath_(dataPath(row.recordFile))
{
    setWindowTitle(QStringLiteral("Results"));
    // No control box: "OK!" is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedTwipSize(7800, 7560);

    QLabel* title =
        addLabel(this, QStringLiteral("Label2"), QStringLiteral("Here is your result:"), QRect(240, 120, 7200, 600));
    title->setFont(makeFont({"Arial", 18, true, true}));
    setTextColor(title, Qt::red);

    const Field fields[] = {
        {"Label1", "Questions attempted:", "Text1"},
        {"Label8", "Questions correct:", "Text7"},
        {"Label7", "Approximate IQ:", "Text6"},
        {"Label6", "Name:", "Text5"},
        {"Label5", "Code:", "Text4"},
        {"Label4", "Certificate placed in:", "Text3"},
    };
    // The values line up with `fields` by index. The name slot starts empty until load fills it.
    const QString values[] = {row.attempted, row.correctText, row.iq, QString(), row.code, recordPath_};
    for (int i = 0; i < 6; ++i) {
        // Rows are 600 apart, and each caption sits 60 lower to centre against its 420-high box.
        const int y = 840 + i * 600;
        addLabel(this, QString::fromLatin1(fields[i].label), QString::fromLatin1(fields[i].caption),
                 QRect(240, y + 60, 2400, 360))
            ->setFont(makeFont({"Arial", 9.75, true}));
        const bool path = i == 5;
        // The path box is narrower, ending at 6840, so the open button at 6960 fits beside it.
        QLineEdit* box = addTextBox(this, QString::fromLatin1(fields[i].box), QRect(2760, y, path ? 4080 : 4680, 420));
        box->setText(values[i]);
        // The cursor is put at the start so a long path shows its beginning.
        box->setCursorPosition(0);
        box->setReadOnly(i != 3);
        if (i == 3) {
            name_ = box;
            box->setToolTip(QStringLiteral("You can change it if you want to"));
        }
    }
    QPushButton* open = addButton(this, QStringLiteral("Command1"), QString(), QRect(6960, 3840, 480, 420));
    open->setIcon(recordIcon());
    open->setToolTip(recordPath_);
    connect(open, &QPushButton::clicked, this, [this] { openInBrowser(this, recordPath_); });

    QLabel* note = addLabel(this, QStringLiteral("Label3"),
                            QStringLiteral("Send the code , your name and country to <") + QLatin1String(kAuthorMail) +
                                QStringLiteral("> to get your name listed in the website <") + QLatin1String(kWebSite) +
                                QStringLiteral(">."),
                            QRect(240, 4560, 7200, 1200));
    note->setWordWrap(true);
    // Plain text keeps the angle brackets around the address and site from being read as markup.
    note->setTextFormat(Qt::PlainText);
    note->setFont(makeFont({"Arial", 9.75}));
    setTextColor(note, vbColor(0x00800000));

    QPushButton* ok = addButton(this, QStringLiteral("Command2"), QStringLiteral("OK!"), QRect(2760, 6120, 2280, 720));
    ok->setFont(makeFont({"Arial", 12, true}));
    setDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &ResultForm::confirm);
}

void ResultForm::load() { name_->setText(sessionUserName()); }

QString ResultForm::playerName() const { return name_->text(); }

void ResultForm::confirm()
{
    // The flag makes a second OK click, or any re-entry while the message is shown, do nothing.
    if (confirming_) return;
    confirming_ = true;
    const int correct = row_.correct;
    // Main page first on 25 to 28, as the old window did; later on 29.
    if (correct <= 28) returnToMainPage(Lock::Both);
    // The record is built from the row, the name as it is now in the box (which may have been
    // edited), and today's short date. The result of the append picks the message shown.
    const bool saved = appendLines(recordPath_, recordLines(row_, name_->text(), shortDate(today())));
    tell(saved ? savedMessage(recordPath_) : notSavedMessage(recordPath_));
    if (correct == 29) returnToMainPage(Lock::Both);
    // A perfect score leads to the certificate window instead of the main page, and the quiz
    // entries are not locked here.
    if (correct == 30) Forms::show(QStringLiteral("CertificateQuiz20"));
    // The form unloads itself last, after any navigation.
    Forms::unload(formName());
}

// Every close request is ignored, so the window can only be left through confirm.
void ResultForm::closeEvent(QCloseEvent* event) { event->ignore(); }

namespace {
// One factory is registered per row under that row's window name. Each factory keeps a reference
// to its row and builds a ResultForm from it when called.
const bool registered = [] {
    for (const ResultRow& row : resultRows())
        Forms::add(
            row.window, [&row] { return static_cast<Form*>(new ResultForm(row)); }, NavRow{});
    return true;
}();
}   // namespace

}   // namespace tz

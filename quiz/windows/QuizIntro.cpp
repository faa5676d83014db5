/*
 * Builds the quiz's opening window: a maximized frame with a pale background, a greeting header
 * with its own clock labels, a column of title and rule lines, and two buttons. The rule lines
 * come from one table that a single loop turns into labels, so every line shares the same left
 * edge, width and word wrapping. Start hides this window and shows the first question window, and
 * Back calls goBack. The form is registered under the name "Quiz".
 */
#include "quiz/windows/QuizIntro.h"

#include <QLabel>
#include <QPushButton>

#include "common/Controls.h"
#include "common/GreetingHeader.h"
#include "common/Units.h"
#include "quiz/QuizRules.h"

namespace tz {

namespace {
// One row of the page: its object name, its text, its top and height in the same units as the
// other rectangles here, a font spec, and a colour that is passed through vbColor.
struct Line {
    const char* name;
    QString text;
    int y, height;
    FontSpec font;
    uint32_t colour;
};
}   // namespace

QuizIntro::QuizIntro()
{
    setWindowTitle(QStringLiteral("QUIZ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStartMaximized(true);
    setBackground(vbColor(0x00FFFFC0));
    greeting_ = new GreetingHeader(this, {{QStringLiteral("Label12"), QRect(360, 240, 600, 420)},
                                          {QStringLiteral("Label13"), QRect(1080, 180, 5400, 540)},
                                          {QStringLiteral("Label15"), QRect(13800, 240, 900, 360)},
                                          {QStringLiteral("Label16"), QRect(14760, 240, 2400, 360)},
                                          {QStringLiteral("Label17"), QRect(13800, 660, 5400, 360)},
                                          QStringLiteral("Timer1")});
    // The header's three clock labels are given one font spec after the header has created them.
    for (QLabel* l : {greeting_->timeCaptionLabel(), greeting_->timeLabel(), greeting_->dateLabel()})
        l->setFont(makeFont({"Arial", 12, true}));

    // Rule 3 is built at run time because the mail address comes from the quiz::kAuthorMail
    // constant rather than the literal text.
    const QString rule3 = QStringLiteral("3. You will get a certificate if you score 30 out of 30. Your name will be "
                                         "listed in the website if you score above 25 and you send the code given , "
                                         "your name and country to ") +
                          QLatin1String(quiz::kAuthorMail) + QLatin1Char('.');
    const Line lines[] = {
        {"Label1",
         QStringLiteral("The Zezuvavuv Arudod Eded 2009"),
         1080,
         1020,
         {"Times New Roman", 32, true, true},
         0x00800000},
        {"Label3", QStringLiteral("NEW YEAR 2009 Version 1.0"), 2100, 480, {"Arial", 14.25, true}, 0x00000080},
        {"Label2", QStringLiteral("Instructions"), 2880, 540, {"Arial", 18, true, true}, 0x00000000},
        {"Label8", QStringLiteral("1. There are 30 questions."), 3540, 420, {"Arial", 14.25}, 0x00000000},
        {"Label10",
         QStringLiteral("2. There is time limit for answering each question."),
         4020,
         420,
         {"Arial", 14.25},
         0x00000000},
        {"Label7", rule3, 4500, 840, {"Arial", 14.25}, 0x00000000},
        {"Label4",
         QStringLiteral("4. All questions are based on IQ , General Knowledge and Mathematics."),
         5400,
         420,
         {"Arial", 14.25},
         0x00000000},
        {"Label11", QStringLiteral("Good Luck!"), 6120, 600, {"Comic Sans MS", 20.25, true}, 0x00008000},
    };
    for (const Line& line : lines) {
        QLabel* label =
            addLabel(this, QString::fromLatin1(line.name), line.text, QRect(1440, line.y, 17400, line.height));
        label->setFont(makeFont(line.font));
        label->setWordWrap(true);
        setTextColor(label, vbColor(line.colour));
        // Only the two lines above the Instructions heading, at tops 1080 and 2100, are centred.
        // The test is strict, so the heading at 2880 and every numbered rule keep the default
        // alignment.
        if (line.y < 2880) label->setAlignment(Qt::AlignCenter);
    }

    QPushButton* start = addButton(this, QStringLiteral("Command1"), QStringLiteral("Start the Quiz >>>"),
                                   QRect(11400, 7200, 4200, 720));
    QPushButton* back = addButton(this, QStringLiteral("Command2"), QStringLiteral("<< Go back to Main Page"),
                                  QRect(4200, 7200, 4200, 720));
    for (QPushButton* b : {start, back}) b->setFont(makeFont({"Arial", 12, true}));
    setDefaultButton(start);
    start->setDefault(true);
    // The intro is hidden, not unloaded, before the window for question 1 is shown.
    connect(start, &QPushButton::clicked, this, [this] {
        hide();
        Forms::show(quiz::questionWindow(1));
    });
    connect(back, &QPushButton::clicked, this, &Form::goBack);
}

// Loading only refreshes the greeting header; the rest of the page is fixed at construction.
void QuizIntro::load() { greeting_->load(); }

TZ_REGISTER_FORM("Quiz", QuizIntro, "Login", false)

}   // namespace tz

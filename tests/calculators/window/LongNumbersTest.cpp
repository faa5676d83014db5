#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "common/Controls.h"
#include "common/Form.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

void press(const QString& form, const QString& key, int times = 1)
{
    QObject* control = TestSession::control(form, key);
    ASSERT_NE(control, nullptr) << key.toStdString();
    static_cast<QWidget*>(control)->setFocus();   // as the mouse gives it, out of an editable display
    for (int i = 0; i < times; ++i) ASSERT_TRUE(tz::testkit::clickControl(control)) << key.toStdString();
}

void type(const QString& form, const QString& box, const QString& text)
{
    TestSession::get<QLineEdit>(form, box)->setText(text);
}

// A keypad's display as ten thousand digit keys leave it; all but the last key are set
// directly, since a box lays out its whole text at every change.
void keyTenThousandDigits(const QString& form)
{
    auto* display = TestSession::get<QLineEdit>(form, "Display");
    display->setMaxLength(9999);
    display->setText(QString(9999, u'8'));
    press(form, "Digits(8)");
}

QString textOf(const QWidget* display)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(display)) return box->text();
    return static_cast<const QLabel*>(display)->text();
}

struct Display {
    const char* form;
    const char* control;
    std::function<void()> enter;   // puts a long number on the display
    int digits;                    // at least this many in a row
    bool elided;                   // too long to show whole even in the smallest font
};

}   // namespace

// Every display of the calculators with a 26-character number and with numbers of
// hundreds to ten thousand digits (typed, or computed): the control keeps the whole
// number and its place; what is drawn fits, whole in a smaller font, or as its end
// behind a "…" with the whole number as the tooltip.
TEST(CalculatorDisplays, LongNumbersShowShrunkOrElidedNeverCut)
{
    const Display displays[] = {
        {"frmCalc", "lblScreen", [] { press("frmCalc", "Number(8)", 25); }, 25, false},
        {"Calculator", "Readout", [] { press("Calculator", "Number(8)", 10000); }, 10000, true},
        {"MathCalc", "Display", [] { keyTenThousandDigits("MathCalc"); }, 10000, true},
        {"scientific1", "Label2", [] { press("scientific1", "Command1(8)", 10000); }, 10000, true},
        {"LoanCalc", "Display", [] { keyTenThousandDigits("LoanCalc"); }, 10000, true},
        {"LoanCalc", "txtPmt",
         [] {
             type("LoanCalc", "Amount", QString(300, u'9'));
             type("LoanCalc", "Irate", "12");
             type("LoanCalc", "Duration", "12");
             press("LoanCalc", "ShowPayment");
         },
         200, true},
        {"BMIC", "Text3",
         [] {
             type("BMIC", "Text1", "1");
             type("BMIC", "Text2", "1e300");
             press("BMIC", "Command1");
         },
         200, true},
    };
    for (const Display& d : displays) {
        TestSession session;
        session.open(d.form);
        auto* display = TestSession::get<QWidget>(d.form, d.control);
        ASSERT_NE(display, nullptr) << d.control;
        const QRect place = display->geometry();
        d.enter();
        display->grab();
        const QString text = textOf(display);
        const std::string what = std::string(d.form) + "." + d.control + " " + std::to_string(text.size());
        EXPECT_TRUE(session.dialogs.messages.empty()) << what;
        EXPECT_GE(text.size(), d.digits) << what;
        EXPECT_EQ(display->geometry(), place) << what;
        const tz::DisplayFit shown = tz::shownDisplay(display);
        EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), display->width()) << what;
        EXPECT_EQ(shown.elided, d.elided) << what;
        if (d.elided) {
            ASSERT_TRUE(shown.text.startsWith(u'…')) << what;
            EXPECT_TRUE(text.endsWith(shown.text.mid(1))) << what;
            EXPECT_EQ(display->toolTip(), text) << what;
        } else {
            EXPECT_EQ(shown.text, text) << what;
            EXPECT_LT(shown.font.pointSizeF(), display->font().pointSizeF()) << what;
        }
    }
}

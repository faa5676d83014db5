// Enter presses each window's default button, wherever the focus stands short of another
// push button: in a text box, on an option button or check box, in a list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "common/Form.h"
#include "common/Forms.h"
#include "common/Timer.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// The first control of the window that takes the focus and is not a push button.
QWidget* firstFieldOf(tz::Form* form)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const bool field =
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || (button && button->isCheckable());
        if (field && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

}   // namespace

TEST(DefaultButtons, EnterPressesTheDefaultButtonOfEachWindow)
{
    const struct {
        const char* window;
        const char* button;
        const char* layOut = nullptr;   // a timer that lays the window out before it takes input
    } defaults[] = {
        {"Calc", "Command4"},        {"Conv", "Command6"},
        {"Game", "Command1"},        {"sci", "Command2"},
        {"Mem", "Command1"},         {"FormWeb", "Command2"},
        {"LoanCalc", "ShowPayment"}, {"BMIC", "Command1"},
        {"frmRoman", "cmdConvert"},  {"Form6", "cmdConvert"},
        {"Form7", "cmdConvert"},     {"frmTemp", "cmdConvert(0)"},
        {"Quiz", "Command1"},        {"Quiz1", "Command1"},
        {"Quiz4", "Command1"},       {"Sudoku", "Command1", "tmrFill"},
        {"ZozUdiz", "cmdSearch"},
    };
    for (const auto& d : defaults) {
        if (!tz::Forms::registeredNames().contains(QString::fromLatin1(d.window))) continue;   // not in this build
        TestSession session;
        tz::Form* form = session.open(QString::fromLatin1(d.window));
        ASSERT_TRUE(form) << d.window;
        if (d.layOut) {
            auto* timer = TestSession::get<tz::Timer>(d.window, d.layOut);
            for (int i = 0; i < 1000 && timer->isEnabled(); ++i) timer->fire();
        }
        auto* button = TestSession::get<QAbstractButton>(d.window, d.button);
        ASSERT_TRUE(button) << d.window << '.' << d.button;
        // Only whether it is pressed counts here, not what pressing it does.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        QWidget* field = firstFieldOf(form);
        if (field) field->setFocus();
        QTest::keyClick(field ? field : form->focusWidget() ? form->focusWidget() : form, Qt::Key_Return);
        EXPECT_EQ(pressed.count(), 1) << d.window << '.' << d.button << " from "
                                      << (field ? field->objectName().toStdString() : "the window");
        session.dialogs.messages.clear();
    }
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

TEST(RomanForm, ARefusalReturnsTheFocusWithTheTextSelected)
{
    TestSession session;
    session.open("frmRoman");
    auto* input = TestSession::get<QLineEdit>("frmRoman", "txtInput");
    input->setText("5000");
    input->setCursorPosition(1);
    TestSession::get<QPushButton>("frmRoman", "cmdConvert")->click();
    TestSession::settle();
    ASSERT_EQ(session.dialogs.messages.size(), 1u);
    EXPECT_EQ(session.dialogs.messages.front().title, "Number Out of Range");
    EXPECT_EQ(input->selectedText(), "5000");
}

TEST(RomanForm, GettingTheFocusSelectsTheWholeText)
{
    TestSession session;
    session.open("frmRoman");
    auto* input = TestSession::get<QLineEdit>("frmRoman", "txtInput");
    input->setText("123");
    input->deselect();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(input, &focusIn);
    TestSession::settle();
    EXPECT_EQ(input->selectedText(), "123");
}

TEST(RomanForm, GarbageInEitherDirectionNeverCrashes)
{
    TestSession session;
    session.open("frmRoman");
    auto* input = TestSession::get<QLineEdit>("frmRoman", "txtInput");
    auto* convert = TestSession::get<QPushButton>("frmRoman", "cmdConvert");
    for (const char* option : {"optDecimalToRoman", "optRomanToDecimal"}) {
        TestSession::get<QAbstractButton>("frmRoman", option)->click();
        for (const QString& text : {QString(10000, QChar('M')), QString("\x01\x02\xff"), QString("-1"), QString("1e9"),
                                    QString::fromUtf8("\u0661\u0662"), QString(" 12")}) {
            input->insert(text);
            convert->click();
            input->clear();
        }
    }
    session.dialogs.messages.clear();
    SUCCEED();
}

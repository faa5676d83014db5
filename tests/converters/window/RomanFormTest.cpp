/*
 * Drives the frmRoman window through TestSession, reading its controls by name and counting the
 * message dialogs it records. The first two tests check where the focus and selection end up, and
 * the third feeds malformed text to both conversion directions.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

TEST(RomanForm, ARefusalReturnsTheFocusWithTheTextSelected)
{
    TestSession session;
    session.open("frmRoman");
    auto* input = TestSession::get<QLineEdit>("frmRoman", "txtInput");
    // Putting the cursor inside the text means a full selection afterwards can only come from how
    // the window handles the refusal.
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
    // The focus event is sent straight to the box after deselect, so the selected text can only
    // come from the window's focus handling.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(input, &focusIn);
    TestSession::settle();
    EXPECT_EQ(input->selectedText(), "123");
}

// Each garbage text is answered: a message, or a result when it holds a number.
TEST(RomanForm, GarbageInEitherDirectionIsAnswered)
{
    TestSession session;
    session.open("frmRoman");
    auto* input = TestSession::get<QLineEdit>("frmRoman", "txtInput");
    auto* output = TestSession::get<QLabel>("frmRoman", "lblOutput");
    auto* convert = TestSession::get<QPushButton>("frmRoman", "cmdConvert");
    // The same six texts go through both directions. insert is used so each text goes in as if
    // typed after the clear.
    for (const char* option : {"optDecimalToRoman", "optRomanToDecimal"}) {
        TestSession::get<QAbstractButton>("frmRoman", option)->click();
        for (const QString& text : {QString(10000, QChar('M')), QString("\x01\x02\xff"), QString("-1"), QString("1e9"),
                                    QString::fromUtf8("\u0661\u0662"), QString(" 12")}) {
            input->clear();
            output->clear();
            session.dialogs.messages.clear();
            input->insert(text);
            convert->click();
            // A case passes with either answer, a message or a non-empty output label, and any
            // message must carry text as well as a title.
            EXPECT_TRUE(!session.dialogs.messages.empty() || !output->text().isEmpty())
                << option << " " << qPrintable(text.left(20));
            for (const auto& m : session.dialogs.messages) EXPECT_FALSE(m.text.isEmpty());
        }
    }
    session.dialogs.messages.clear();
}

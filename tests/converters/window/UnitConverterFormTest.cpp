/*
 * Pastes three long inputs through every option of Form6 and Form7 and checks the Text2 label and
 * the message count after each cmdConvert. Letters and the long zero read as 0. Nine-digit strings
 * must be refused with an empty label.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// Through every option of both windows: a pasted 10,000-digit number gives a message
// and an empty output; 10,000 letters convert as 0.
TEST(UnitConverterForm, PastedInputEndsInAResultOrAMessage)
{
    // Each window lists its six options in the order they are clicked.
    const struct {
        const char* form;
        const char* options[6];
    } windows[] = {
        {"Form6", {"Option5", "Option6", "Option2", "Option1", "Option4", "Option3"}},
        {"Form7", {"Option5", "Option2", "Option4", "Option3", "Option6", "Option1"}},
    };
    const struct {
        QString pasted;
        const char* output;   // nullptr: too large, a message
    } inputs[] = {
        {QString(10000, 'q'), "0"},
        {QString(10000, '9'), nullptr},
        {"0." + QString(9998, '0'), "0"},
    };
    for (const auto& w : windows) {
        TestSession session;
        session.open(w.form);
        auto* input = TestSession::get<QLineEdit>(w.form, "Text1");
        auto* output = TestSession::get<QLabel>(w.form, "Text2");
        for (const char* option : w.options)
            for (const auto& in : inputs) {
                // The option is clicked before every paste, so a result from the previous option
                // cannot be mistaken for this one's.
                ASSERT_TRUE(tz::testkit::clickControl(TestSession::control(w.form, option)));
                input->setFocus();
                QApplication::clipboard()->setText(in.pasted);
                QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
                // Checks the paste arrived whole before converting, so the refusal case really
                // holds 10,000 digits.
                ASSERT_EQ(input->text().size(), in.pasted.size());
                ASSERT_TRUE(tz::testkit::clickControl(TestSession::control(w.form, "cmdConvert")));
                const char* shown = in.output ? in.output : "";
                EXPECT_EQ(output->text(), QLatin1String(shown)) << w.form << " " << option;
                ASSERT_EQ(session.dialogs.messages.size(), in.output ? 0u : 1u) << w.form << " " << option;
                if (!in.output) {
                    EXPECT_EQ(session.dialogs.messages.front().title, "Number Out of Range");
                }
                // Clearing after every step keeps the expected count of 0 or 1 exact for the next
                // step.
                session.dialogs.messages.clear();
            }
    }
}

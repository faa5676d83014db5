/*
 * Pastes into each of frmTemp's three input boxes and clicks that box's cmdConvert(n) button.
 * 10,000 letters read as 0. 10,000 nines must give one Number Out of Range message and leave both
 * result boxes empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// Every input box: a pasted 10,000-digit number gives a message and no stale result;
// 10,000 letters convert as 0.
TEST(TempForm, PastedInputEndsInAResultOrAMessage)
{
    // Each row names a box, its frame index and its two result boxes. resultAsZero is the first
    // box for an input of 0: 0 °C gives 32, 0 °F gives -17.8, and 0 K gives -459.7.
    const struct {
        const char* input;
        int frame;
        const char* firstResult;
        const char* secondResult;
        const char* resultAsZero;   // the first result box when the input reads 0
    } frames[] = {
        {"Text1", 0, "Text2", "Text3", "32"},
        {"Text8", 1, "Text9", "Text7", "-17.8"},
        {"Text4", 2, "Text6", "Text5", "-459.7"},
    };
    for (const auto& f : frames) {
        TestSession session;
        session.open("frmTemp");
        auto* input = TestSession::get<QLineEdit>("frmTemp", f.input);
        auto* first = TestSession::get<QLineEdit>("frmTemp", f.firstResult);
        auto* second = TestSession::get<QLineEdit>("frmTemp", f.secondResult);
        QObject* convert = TestSession::control("frmTemp", QString("cmdConvert(%1)").arg(f.frame));

        input->setFocus();
        QApplication::clipboard()->setText(QString(10000, 'x'));
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(input->text().size(), 10000);
        ASSERT_TRUE(tz::testkit::clickControl(convert));
        EXPECT_EQ(first->text(), QLatin1String(f.resultAsZero)) << f.input;
        EXPECT_TRUE(session.dialogs.messages.empty());

        // selectAll makes the second paste replace the 10,000 letters instead of adding to them.
        input->selectAll();
        QApplication::clipboard()->setText(QString(10000, '9'));
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(tz::testkit::clickControl(convert));
        ASSERT_EQ(session.dialogs.messages.size(), 1u) << f.input;
        EXPECT_EQ(session.dialogs.messages.front().title, "Number Out of Range");
        // Both boxes are checked empty so the 32, -17.8 or -459.7 from the first step cannot
        // survive a refusal.
        EXPECT_EQ(first->text(), "");
        EXPECT_EQ(second->text(), "");
    }
}

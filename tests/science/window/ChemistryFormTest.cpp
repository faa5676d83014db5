/*
 * GUI tests for the electron configuration form. A number is put in txtNumber and OK clicked. Then
 * the ten orbital boxes, the subshell and count labels, the element name and the atomic weight are
 * read back.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Controls.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

// Boxes 1s 2s 2px 2py 2pz 3s 3px 3py 3pz 4s as shown: "-" empty, "1" single, "2" pair.
std::string shownBoxes()
{
    std::string s;
    for (int o = 0; o < 10; ++o) {
        const bool single = TestSession::get<QWidget>("frmChemistry", tz::arrayName("imgUp", o))->isVisible();
        const bool pair = TestSession::get<QWidget>("frmChemistry", tz::arrayName("imgUpDown", o))->isVisible();
        // A box showing both arrow images becomes '!', which no expected string contains, so such
        // a box fails the test.
        s += single && pair ? '!' : pair ? '2' : single ? '1' : '-';
    }
    return s;
}

QString text(const char* name) { return TestSession::get<QLabel>("frmChemistry", name)->text(); }

void enter(const QString& number)
{
    TestSession::get<QLineEdit>("frmChemistry", "txtNumber")->setText(number);
    TestSession::get<QPushButton>("frmChemistry", "cmdOk")->click();
}

}   // namespace

TEST(ChemistryForm, ShowsBoxesCountsAndTextsAndReplacesThemEntirely)
{
    TestSession session;
    session.open("frmChemistry");
    EXPECT_EQ(shownBoxes(), "----------");
    struct Case {
        const char* z;
        const char* boxes;
        const char* element;
        const char* weight;
        const char* names[6];
        const char* counts[6];
    };
    // Boxes fill in pairs except a partly filled 2p, where single arrows come first: nitrogen's
    // 2p3 shows 111 and oxygen's 2p4 shows 211. Nitrogen after potassium and boron after calcium
    // check that a smaller element clears the boxes and labels a larger one filled.
    const Case cases[] = {
        {"19",
         "2222222221",
         "Potassium (K)",
         "39.102",
         {"1s", "2s", "2p", "3s", "3p", "4s"},
         {"2", "2", "6", "2", "6", "1"}},
        {"7", "22111-----", "Nitrogen (N)", "14.007", {"1s", "2s", "2p", "", "", ""}, {"2", "2", "3", "", "", ""}},
        {"8", "22211-----", "Oxygen (O)", "15.9994", {"1s", "2s", "2p", "", "", ""}, {"2", "2", "4", "", "", ""}},
        {"19",
         "2222222221",
         "Potassium (K)",
         "39.102",
         {"1s", "2s", "2p", "3s", "3p", "4s"},
         {"2", "2", "6", "2", "6", "1"}},
        {"20",
         "2222222222",
         "Calcium (Ca)",
         "40.08",
         {"1s", "2s", "2p", "3s", "3p", "4s"},
         {"2", "2", "6", "2", "6", "2"}},
        {"5", "221-------", "Baron (B)", "10.811", {"1s", "2s", "2p", "", "", ""}, {"2", "2", "1", "", "", ""}},
    };
    const char* const names[] = {"lbl1s", "lbl2s", "lbl2p", "lbl3s", "lbl3p", "lbl4s"};
    const char* const counts[] = {"lblOne", "lblTwo", "lblThree", "lblFour", "lblFive", "lblSix"};
    for (const Case& c : cases) {
        enter(c.z);
        EXPECT_EQ(shownBoxes(), c.boxes) << "Z=" << c.z;
        EXPECT_EQ(text("lblElement"), c.element);
        EXPECT_EQ(text("lblAtmWt"), c.weight);
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(text(names[s]), c.names[s]) << "Z=" << c.z << ' ' << names[s];
            EXPECT_EQ(text(counts[s]), c.counts[s]) << "Z=" << c.z << ' ' << counts[s];
        }
    }
    // Valid entries raise no dialog.
    EXPECT_TRUE(session.dialogs.messages.empty());

    // Refresh blanks every box and label and empties the input box.
    TestSession::get<QPushButton>("frmChemistry", "cmdRefresh")->click();
    EXPECT_EQ(shownBoxes(), "----------");
    for (const char* name : {"lbl1s", "lblOne", "lbl4s", "lblSix", "lblElement", "lblAtmWt"})
        EXPECT_TRUE(text(name).isEmpty()) << name;
    EXPECT_TRUE(TestSession::get<QLineEdit>("frmChemistry", "txtNumber")->text().isEmpty());
}

TEST(ChemistryForm, BadInputGivesItsMessageOrNothingAndLeavesTheDisplay)
{
    TestSession session;
    session.open("frmChemistry");
    enter("6");
    struct Case {
        QString input;
        const char* message;
    };
    // Empty input has its own message. "0", "00" and letters all count as 0. Numbers above 20 get
    // the "under 20" message, and "-3" is ignored without a message.
    const Case cases[] = {
        {"", "No number entered"},
        {"0", "Do you know any element with atomic number 0?"},
        {"00", "Do you know any element with atomic number 0?"},
        {"21", "Numbers under 20 only"},
        {"99", "Numbers under 20 only"},
        {"xy", "Do you know any element with atomic number 0?"},
        {"-3", nullptr},
        {QString(10000, QChar('7')), "Numbers under 20 only"},   // cut to "77" by the box
    };
    // Every case runs after carbon, Z 6, and carbon's display must survive each bad entry
    // unchanged.
    for (const Case& c : cases) {
        session.dialogs.messages.clear();
        auto* box = TestSession::get<QLineEdit>("frmChemistry", "txtNumber");
        box->clear();
        box->insert(c.input);
        TestSession::get<QPushButton>("frmChemistry", "cmdOk")->click();
        if (c.message) {
            ASSERT_EQ(session.dialogs.messages.size(), 1u) << c.input.left(5).toStdString();
            EXPECT_EQ(session.dialogs.messages.front().text, c.message);
            EXPECT_EQ(session.dialogs.messages.front().title, "Electronic Configuration");
        } else {
            EXPECT_TRUE(session.dialogs.messages.empty());
        }
        EXPECT_EQ(text("lblElement"), "Carbon (C)") << c.input.left(5).toStdString();
        EXPECT_EQ(shownBoxes(), "2211------");
    }
    session.dialogs.messages.clear();
}

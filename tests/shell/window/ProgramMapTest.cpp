/*
 * Opens the program map and checks its tree. It must have seventeen top-level items, and every
 * item with children must be expanded, with the five groups in the order listed. It also checks
 * the texts of the first and last top-level items and of one child of the third.
 */
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

TEST(ProgramMap, SeventeenTopLevelEntriesWithTheGroupsExpanded)
{
    TestSession session;
    session.open("Form9");
    auto* tree = TestSession::get<QTreeWidget>("Form9", "TreeView1");
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 17);
    QStringList expanded, collapsed;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        // Items without children are skipped, so only groups are sorted into expanded or
        // collapsed.
        if (item->childCount() == 0) continue;
        (item->isExpanded() ? expanded : collapsed) << item->text(0);
    }
    EXPECT_EQ(expanded, (QStringList{"Calculators", "Science", "Quiz", "Games", "Converters"}));
    EXPECT_TRUE(collapsed.isEmpty());
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Talvane Zuvazeza 1.0 (2009 Version 1.0)");
    EXPECT_EQ(tree->topLevelItem(16)->text(0), "Program Map");
    EXPECT_EQ(tree->topLevelItem(2)->child(7)->text(0), "The Periodic Table of the Elements");
}

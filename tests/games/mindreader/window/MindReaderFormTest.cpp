/*
 * Checks the mind-reader window: every symbol a table can show must exist in one of the font
 * families its labels use. The numbered labels must stand at the design spacing of 255 twips down
 * and 1050 across, and the last symbol label must fit inside its parent.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "common/DesignZoom.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"
#include "games/mindreader/MindReader.h"

using tz::testkit::TestSession;

TEST(MindReaderForm, EverySymbolATableCanShowIsInTheFontsOfItsLabels)
{
    TestSession session;
    session.open("frmM");
    const QFont font = TestSession::get<QLabel>("frmM", "lbSym(1)")->font();
    QStringList missing;
    for (int code = 40; code <= 140; ++code) {
        const QString symbol = tz::mindreader::symbolFor(code);
        if (symbol.isEmpty()) continue;
        const char32_t c = symbol.toUcs4().front();
        bool found = false;
        // A character counts as present if any family in the label's list has a glyph for it.
        for (const QString& family : font.families()) found = found || QFontMetrics(QFont(family)).inFontUcs4(c);
        if (!found) missing << QString::number(code);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(' ').toStdString();
}

TEST(MindReaderForm, EntriesStandInNineColumnsOfEleven)
{
    TestSession session;
    session.open("frmM");
    // Where the design puts them, whatever the zoom the screen gives the window.
    const auto at = [](const char* name) { return tz::designGeometry(TestSession::get<QLabel>("frmM", name)); };
    const QRect first = at("lbNum(1)"), below = at("lbNum(2)"), right = at("lbNum(12)");
    const QLabel* last = TestSession::get<QLabel>("frmM", "lbSym(99)");
    EXPECT_EQ(below.x(), first.x());
    EXPECT_EQ(below.y() - first.y(), tz::twips(255));
    EXPECT_EQ(right.y(), first.y());
    EXPECT_EQ(right.x() - first.x(), tz::twips(1050));
    // The last symbol label must lie wholly inside its parent's rectangle.
    EXPECT_TRUE(last->parentWidget()->rect().contains(last->geometry()));
}

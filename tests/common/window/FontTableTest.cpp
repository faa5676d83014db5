/*
 * Checks that fonts resolve only to installed families. Each entry in fontTable must name a family
 * the font database knows, and installedFamily must map a classic name such as "arial" to its
 * entry while passing an installed name through. Every widget of every registered window that
 * opens must end up with an installed family. Names are compared in lower case with any bracketed
 * foundry suffix removed.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSet>
#include <QWidget>

#include "common/FontTable.h"
#include "common/Form.h"
#include "common/Forms.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {
// Installed families, lower-cased and without the foundry Qt adds when two foundries
// ship one family ("P052 [urw]").
QSet<QString> installedFamilies()
{
    QSet<QString> names;
    for (QString family : QFontDatabase::families()) {
        // bracket > 0 leaves a name that starts with " [" untruncated, since cutting at 0 would
        // leave it empty.
        if (const int bracket = family.indexOf(QLatin1String(" [")); bracket > 0) family.truncate(bracket);
        names << family.toLower();
    }
    return names;
}
}   // namespace

TEST(FontTable, EveryStandInIsInstalled)
{
    const QSet<QString> families = installedFamilies();
    int count = 0;
    // fontTable returns the array and writes its length through count.
    const tz::FontStandIn* table = tz::fontTable(&count);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(families.contains(QString::fromLatin1(table[i].installed).toLower()))
            << table[i].installed << " (" << table[i].package << ") for " << table[i].classic;
    EXPECT_EQ(tz::installedFamily("arial"), "Liberation Sans");
    EXPECT_EQ(tz::installedFamily("DejaVu Sans"), "DejaVu Sans");
}

TEST(FontTable, NoWindowAsksForAFamilyThatIsNotInstalled)
{
    const QSet<QString> families = installedFamilies();
    for (const QString& name : tz::Forms::registeredNames()) {
        TestSession session;
        tz::Form* form = session.open(name);
        // A window that does not open is skipped here, not counted as a failure.
        if (!form) continue;
        for (const QWidget* w : form->findChildren<QWidget*>())
            EXPECT_TRUE(families.contains(w->font().family().toLower()))
                << qPrintable(name) << "." << qPrintable(w->objectName()) << ": " << qPrintable(w->font().family());
    }
}

/*
 * Builds a message box with tz::makeMessageBox for each of three titles and five icon and button
 * pairs. Each box is checked for width against its bold title, for an icon pixmap that is null
 * only for Icon::None, for the number of buttons asked for and for its window title.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "common/Dialogs.h"

// The box Qt's dialogs show: as wide as a title bar needs for its title, with the icon and
// buttons asked for.
TEST(MessageBox, IsAsWideAsItsTitleAndShowsItsIcon)
{
    struct Case {
        tz::Icon icon;
        tz::Buttons buttons;
        int buttonCount;
    };
    // Expected button counts follow the names: OK 1, YesNo and OKCancel 2, AbortRetryIgnore 3.
    const Case cases[] = {{tz::Icon::None, tz::Buttons::OK, 1},
                          {tz::Icon::Information, tz::Buttons::OK, 1},
                          {tz::Icon::Question, tz::Buttons::YesNo, 2},
                          {tz::Icon::Exclamation, tz::Buttons::OKCancel, 2},
                          {tz::Icon::Critical, tz::Buttons::AbortRetryIgnore, 3}};
    for (const QString& title : {QStringLiteral("Sudoku"), QStringLiteral("Tic-Tac-Toe"),
                                 QStringLiteral("Electronic Configuration of Elements ( the Orbital Diagram )")})
        for (const Case& c : cases) {
            const tz::MessageRequest request{QStringLiteral("OK"), title, c.icon, c.buttons, 0};
            const auto box = tz::makeMessageBox(request, nullptr);
            box->show();
            QFont titleFont = box->font();
            titleFont.setBold(true);
            // The box must be more than 100 pixels wider than the title in a bold version of the
            // box's font; the longest title makes this the hardest case.
            EXPECT_GT(box->width(), QFontMetrics(titleFont).horizontalAdvance(title) + 100) << qPrintable(title);
            EXPECT_EQ(box->iconPixmap().isNull(), c.icon == tz::Icon::None) << qPrintable(tz::iconName(c.icon));
            EXPECT_EQ(box->buttons().size(), c.buttonCount);
            EXPECT_EQ(box->windowTitle(), title);
        }
}

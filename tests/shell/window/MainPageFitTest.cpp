/*
 * Checks that the Login main page fits the screen and scrolls. Each visible control lies on the
 * canvas inside the form's scroll area and can be scrolled into view, both maximised and restored.
 * Tab brings each focused entry into view, and a long log-in name stays whole in the name box and
 * its tooltip.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "common/Form.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

// Also run at QT_SCALE_FACTOR=2 (see CMakeLists.txt), where the screen is half as big.
namespace {

QRect shownPart(tz::Form* form)
{
    // Maps the viewport's top-left corner into canvas coordinates, giving the part of the canvas
    // now shown.
    const QWidget* viewport = form->scroller()->viewport();
    return QRect(form->canvas()->mapFrom(viewport, QPoint(0, 0)), viewport->size());
}

// Whole, or from its top-left corner when it is larger than the window.
void expectInView(tz::Form* main, const QWidget* control)
{
    const QRect view = shownPart(main);
    const QRect place = control->geometry();
    const bool fits = place.width() <= view.width() && place.height() <= view.height();
    EXPECT_TRUE(fits ? view.contains(place) : view.contains(place.topLeft())) << control->objectName().toStdString();
}

// Every control of the main page stands whole on the canvas and can be brought into view.
void expectEveryControlReachable(tz::Form* main)
{
    ASSERT_NE(main->scroller(), nullptr);
    const QRect canvas = main->canvas()->rect();
    // Only direct children are checked, so each geometry is already in canvas coordinates and
    // compares with the shown part directly.
    for (QWidget* control : main->canvas()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisible()) continue;
        EXPECT_TRUE(canvas.contains(control->geometry())) << control->objectName().toStdString();
        main->scrollIntoView(control);
        expectInView(main, control);
    }
}

}   // namespace

TEST(MainPageFit, EveryControlCanBeScrolledIntoViewMaximisedAndRestored)
{
    TestSession session;
    tz::Form* main = session.open("Login");
    ASSERT_NE(main, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(main->width(), screen.width());
    EXPECT_LE(main->height(), screen.height());
    expectEveryControlReachable(main);

    // The same checks run again once the window is restored from its opening state and pending
    // events have settled.
    main->showNormal();
    TestSession::settle();
    EXPECT_LE(main->width(), screen.width());
    EXPECT_LE(main->height(), screen.height());
    expectEveryControlReachable(main);
    // The panel's right edge, with the notice in its right column, is inside the window's design.
    const QWidget* panel = TestSession::get<QWidget>("Login", "Shape1");
    const QWidget* notice = TestSession::get<QWidget>("Login", "Label14");
    EXPECT_LE(notice->geometry().right(), panel->geometry().right());
    EXPECT_LT(panel->geometry().right(), main->canvas()->width());
}

TEST(MainPageFit, TabBringsEachEntryIntoView)
{
    TestSession session;
    tz::Form* main = session.open("Login");
    ASSERT_NE(main->scroller(), nullptr);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    QWidget* focused = first;
    int stops = 0;
    // Follows Tab round the focus chain until it returns to the first widget, giving up after 100
    // stops if it never does. More than 10 stops are expected.
    do {
        expectInView(main, focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
    } while (focused != first && ++stops < 100);
    EXPECT_GT(stops, 10);
}

TEST(MainPageFit, ALongLogInNameStaysWholeInTheNameBoxTooltip)
{
    TestSession session;
    const QString longName(127, QLatin1Char('W'));
    session.system.login = longName;
    session.open("Login");
    auto* box = TestSession::get<QLineEdit>("Login", "Text1");
    EXPECT_EQ(box->text(), longName);
    EXPECT_EQ(box->toolTip(), longName);
    // Once the box holds another name, the tooltip goes back to its hint.
    box->setText(QStringLiteral("Tester"));
    EXPECT_EQ(box->toolTip(), "Enter your name");
}

#include <gtest/gtest.h>

#include <QPolygonF>

#include "common/DrawingSurface.h"

namespace {

using tz::DrawingSurface;

// A 200 x 100 pixel surface on a white background, in a window of its own.
struct Surface {
    Surface() : widget(&window, QStringLiteral("picTest"), Qt::white) { widget.resize(200, 100); }
    QColor at(int x, int y) const { return widget.image().pixelColor(x, y); }
    // Whether the colour is within a pixel of (x, y): outlines may round either way.
    bool near(int x, int y, const QColor& colour) const
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (widget.image().valid(x + dx, y + dy) && at(x + dx, y + dy) == colour) return true;
        return false;
    }
    QWidget window;
    DrawingSurface widget;
};

TEST(DrawingSurface, ScalesMapUnitsToPixelsAndBack)
{
    struct Case {
        const char* name;
        void (*scale)(DrawingSurface&);
        QPointF user;
        QPointF pixel;
    };
    const Case cases[] = {
        {"twips by default", [](DrawingSurface&) {}, {150, 300}, {10, 20}},
        {"pixels", [](DrawingSurface& s) { s.setPixelScale(); }, {7, 8}, {7, 8}},
        {"centred square", [](DrawingSurface& s) { s.setScale(-1.25, -1.25, 2.5, 2.5); }, {0, 0}, {100, 50}},
        {"centred square, corner",
         [](DrawingSurface& s) { s.setScale(-1.25, -1.25, 2.5, 2.5); },
         {1.25, 1.25},
         {200, 100}},
        {"y upwards: top", [](DrawingSurface& s) { s.setScale(0, 10, 4, -10); }, {0, 10}, {0, 0}},
        {"y upwards: bottom right", [](DrawingSurface& s) { s.setScale(0, 10, 4, -10); }, {4, 0}, {200, 100}},
        {"y upwards: inside", [](DrawingSurface& s) { s.setScale(0, 10, 4, -10); }, {1, 7.5}, {50, 25}},
        {"offset and x leftwards", [](DrawingSurface& s) { s.setScale(100, -50, -20, 10); }, {90, -45}, {100, 50}},
        {"a zero extent keeps the old scale",
         [](DrawingSurface& s) {
             s.setScale(0, 10, 4, -10);
             s.setScale(0, 0, 0, 5);
         },
         {4, 0},
         {200, 100}},
    };
    for (const Case& c : cases) {
        Surface s;
        c.scale(s.widget);
        const QPointF pixel = s.widget.toPixel(c.user);
        EXPECT_NEAR(pixel.x(), c.pixel.x(), 1e-9) << c.name;
        EXPECT_NEAR(pixel.y(), c.pixel.y(), 1e-9) << c.name;
        const QPointF back = s.widget.toUser(c.pixel);
        EXPECT_NEAR(back.x(), c.user.x(), 1e-9) << c.name;
        EXPECT_NEAR(back.y(), c.user.y(), 1e-9) << c.name;
    }
    // A twip scale follows the size; a user scale keeps its units.
    Surface s;
    s.widget.resize(300, 100);
    EXPECT_EQ(s.widget.scaleWidth(), 4500);
    s.widget.setScale(0, 10, 4, -10);
    s.widget.resize(400, 200);
    EXPECT_EQ(s.widget.scaleWidth(), 4);
    EXPECT_EQ(s.widget.scaleHeight(), -10);
    EXPECT_EQ(s.widget.toPixel({2, 5}), QPointF(200, 100));
}

TEST(DrawingSurface, DrawsInUserUnitsWithClassicColours)
{
    Surface s;
    s.widget.setScale(0, 10, 4, -10);   // y upwards
    // &H00BBGGRR&: blue in the high byte, red in the low one.
    EXPECT_EQ(tz::Ink(0x00FF0000).colour, QColor(0, 0, 255));
    EXPECT_EQ(tz::Ink(0x0080FF40).colour, QColor(0x40, 0xFF, 0x80));
    EXPECT_EQ(tz::Ink(Qt::green).colour, QColor(Qt::green));

    s.widget.box(0, 0, 2, 5, 0x000000FF, true);   // the bottom left quarter, red
    EXPECT_EQ(s.at(5, 95), QColor(255, 0, 0));
    EXPECT_EQ(s.at(95, 55), QColor(255, 0, 0));
    EXPECT_EQ(s.at(105, 55), QColor(Qt::white));
    EXPECT_EQ(s.at(95, 45), QColor(Qt::white));

    s.widget.point(3, 8, 0x00FF0000);   // blue, in the pixel the point falls in
    EXPECT_EQ(s.at(150, 20), QColor(0, 0, 255));
    EXPECT_EQ(s.at(151, 20), QColor(Qt::white));

    s.widget.box(2.5, 2, 3.5, 4, QColor(0, 128, 0));   // an outline leaves its inside alone
    EXPECT_TRUE(s.near(125, 70, QColor(0, 128, 0)));
    EXPECT_EQ(s.at(150, 70), QColor(Qt::white));

    s.widget.line(0, 10, 4, 0, Qt::black);   // the diagonal, top left to bottom right
    EXPECT_TRUE(s.near(100, 50, Qt::black));

    // The radius counts horizontal units: 1 unit is 50 pixels, also upwards.
    s.widget.circle(2, 5, 1, Qt::magenta);
    EXPECT_TRUE(s.near(150, 50, Qt::magenta));
    EXPECT_TRUE(s.near(100, 1, Qt::magenta));
    EXPECT_EQ(s.at(125, 50), QColor(Qt::white));

    s.widget.polygon(QPolygonF({{3, 9}, {4, 9}, {4, 7}}), Qt::cyan);   // filled
    EXPECT_EQ(s.at(190, 15), QColor(Qt::cyan));
    EXPECT_EQ(s.at(160, 25), QColor(Qt::white));

    // Text hangs below its point (20, 10): blue ink below it, none above it.
    s.widget.text(0.4, 9, QStringLiteral("WWW"), QColor(0, 0, 200));
    int below = 0;
    int above = 0;
    for (int x = 15; x < 80; ++x)
        for (int y = 0; y < 35; ++y) {
            const QColor c = s.at(x, y);
            if (c.blue() > c.red() + 80) ++(y < 10 ? above : below);
        }
    EXPECT_GT(below, 5);
    EXPECT_EQ(above, 0);
}

TEST(DrawingSurface, TheDrawingSurvivesHidingAndGrowing)
{
    Surface s;
    s.window.resize(400, 200);
    s.window.show();
    s.widget.setPixelScale();
    s.widget.box(10, 10, 30, 30, Qt::blue, true);
    s.window.hide();
    s.window.show();
    const QImage shown = s.widget.grab().toImage();
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(50, 50), QColor(Qt::white));

    s.widget.resize(300, 150);
    EXPECT_EQ(s.widget.image().size(), QSize(300, 150));
    EXPECT_EQ(s.at(20, 20), QColor(Qt::blue));
    EXPECT_EQ(s.at(250, 120), QColor(Qt::white));
    // Shrinking loses what falls outside; growing again does not bring it back.
    s.widget.resize(15, 15);
    s.widget.resize(300, 150);
    EXPECT_EQ(s.at(12, 12), QColor(Qt::blue));
    EXPECT_EQ(s.at(20, 20), QColor(Qt::white));

    s.widget.clear();
    EXPECT_EQ(s.at(12, 12), QColor(Qt::white));
}

TEST(DrawingSurface, DrawingBeforeTheFirstShowUsesTheSetSize)
{
    DrawingSurface surface(nullptr, QStringLiteral("picHidden"), Qt::black);
    surface.setGeometry(0, 0, 60, 40);   // not shown: no resize event yet
    surface.setPixelScale();
    surface.point(59, 39, Qt::white);
    EXPECT_EQ(surface.image().size(), QSize(60, 40));
    EXPECT_EQ(surface.image().pixelColor(59, 39), QColor(Qt::white));
}

}   // namespace

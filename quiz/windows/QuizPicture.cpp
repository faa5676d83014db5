/*
 * Draws each question's illustration in code, so it stays sharp at any widget size. paintEvent
 * asks logicalArea for the box a picture is drawn in, fit scales and centres that box into the
 * widget, and one drawing function per picture paints in those logical units. The astronaut is the
 * one exception: it is a bundled image scaled to fit. The Exchange picture is split over two
 * widgets, and part_ picks the chart or the board. The helpers share the painter's pen and brush,
 * so each one sets what it needs before it draws. addQuizPictures creates the one or two widgets
 * of a row and stacks them inside a twip rectangle.
 */
#include "quiz/windows/QuizPicture.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "common/Units.h"
#include "quiz/Figures.h"

namespace tz {
using quiz::Picture;

namespace {

// Maps a logical drawing area onto the widget, keeping its shape and centring it.
void fit(QPainter& p, const QRect& widget, const QRectF& logical)
{
    // The smaller of the two ratios makes the whole logical box fit. For example, a 600 x 300
    // widget showing a 120 x 80 box gives min(5, 3.75) = 3.75, so the drawing is 450 x 300 with
    // about 75 pixels free on each side.
    const double scale = std::min(widget.width() / logical.width(), widget.height() / logical.height());
    // Translating before scaling keeps the offset in widget pixels. The logical centre, times the
    // scale, lands on the widget centre; for the example above, 60 x 3.75 = 225, and 299 - 225
    // gives an x offset of about 74.
    p.translate(widget.center().x() - logical.center().x() * scale, widget.center().y() - logical.center().y() * scale);
    p.scale(scale, scale);
}

// Leaves the pen off, as the next shapes of a picture mostly want it.
void fillArea(QPainter& p, const QRectF& r, const QBrush& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(r);
}

QPen pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void drawText(QPainter& p, const QRectF& r, const QString& text, double size, const QColor& c, bool bold = false,
              int flags = Qt::AlignCenter)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The font is set at 100 pixels and the painter is scaled down by size/100. Logical sizes such
    // as 6 would be too small to render well as a font size of their own.
    f.setPixelSize(100);   // scaled below, so small logical sizes stay crisp
    f.setBold(bold);
    p.save();
    p.setFont(f);
    p.setPen(c);
    const double k = size / 100.0;
    p.scale(k, k);
    // The target rectangle is divided by k so that, after the scale, it lands back on r. At size
    // 6, k = 0.06, and a rect of (19, 12, 64, 10) becomes about (317, 200, 1067, 167) in the
    // scaled space.
    p.drawText(QRectF(r.x() / k, r.y() / k, r.width() / k, r.height() / k), flags, text);
    // restore undoes the scale and the text pen, so the caller's pen and brush are the same after
    // the call as before it.
    p.restore();
}

void computer(QPainter& p)   // 100 x 80
{
    p.setPen(pen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(220, 215, 200));
    p.drawRoundedRect(QRectF(10, 4, 80, 56), 4, 4);
    p.setBrush(Qt::black);
    // The screen is a black rectangle inset in the rounded frame; the neck and foot below it use
    // the lighter brush.
    p.drawRect(QRectF(16, 9, 68, 44));
    p.setBrush(QColor(200, 195, 180));
    p.drawRect(QRectF(42, 60, 16, 8));
    p.drawRoundedRect(QRectF(22, 68, 56, 8), 2, 2);
    drawText(p, QRectF(19, 12, 64, 10), QStringLiteral("C:\\>DIR"), 6, QColor(170, 170, 170), false,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(19, 22, 64, 10), QStringLiteral("COMMAND  COM"), 6, QColor(170, 170, 170), false,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(19, 38, 64, 10), QStringLiteral("C:\\>_"), 6, QColor(170, 170, 170), false,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void desert(QPainter& p)   // 120 x 80
{
    // The gradient runs from y 0 to y 50. Below y 50 the fill keeps the end colour, which the
    // dunes cover.
    QLinearGradient sky(0, 0, 0, 50);
    sky.setColorAt(0, QColor(90, 160, 230));
    sky.setColorAt(1, QColor(250, 220, 170));
    // fillArea leaves the pen off, so the sun and the dunes are drawn without outlines.
    fillArea(p, QRectF(0, 0, 120, 80), sky);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QPointF(92, 18), 9, 9);
    const QColor sand[] = {QColor(222, 170, 100), QColor(205, 150, 80), QColor(185, 128, 62)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath dune;
        // There are three dune layers with bases at 46, 56 and 66. Later layers are painted over
        // earlier ones, so the nearer dunes are darker and lower.
        const double base = 46 + layer * 10;
        dune.moveTo(0, base);
        for (int x = 0; x <= 120; x += 20)
            dune.quadTo(x + 10, base - 8 + (layer % 2) * 4 - ((x / 20) % 2) * 5, x + 20, base);
        // Closing down to the bottom corners turns the dune line into a filled band.
        dune.lineTo(120, 80);
        dune.lineTo(0, 80);
        p.setBrush(sand[layer]);
        p.drawPath(dune);
    }
    p.setPen(pen(QColor(60, 90, 40), 2));   // a lone acacia
    p.drawLine(QPointF(24, 62), QPointF(26, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 50));
    p.drawEllipse(QRectF(14, 42, 24, 8));
}

void eagle(QPainter& p)   // 100 x 70
{
    // The red field is drawn with fillArea, which turns the pen off, so the black bird has no
    // outline.
    fillArea(p, QRectF(0, 0, 100, 70), QColor(215, 25, 30));
    p.setBrush(Qt::black);
    // side is -1 or +1 and multiplies every x offset from the centre line at 50, so the same path
    // builds the left half and its mirror image.
    for (int side : {-1, 1}) {   // a two-headed bird, one half mirrored
        QPainterPath half;
        half.moveTo(50, 20);
        half.lineTo(50 + side * 8, 14);
        half.lineTo(50 + side * 12, 6);
        half.lineTo(50 + side * 18, 8);
        half.lineTo(50 + side * 13, 12);
        half.lineTo(50 + side * 10, 22);
        // Each feather adds an outer point at an x offset of 20 + 6f and an inner notch at 16 +
        // 5f, both stepping down 6. The last feather, f = 4, reaches 50 ± 44 at y 34.
        for (int f = 0; f < 5; ++f) {   // wing feathers fanning out
            half.lineTo(50 + side * (20 + f * 6), 10 + f * 6);
            half.lineTo(50 + side * (16 + f * 5), 18 + f * 6);
        }
        half.lineTo(50 + side * 10, 46);
        half.lineTo(50 + side * 12, 62);
        half.lineTo(50 + side * 4, 54);
        half.lineTo(50, 60);
        half.closeSubpath();
        p.drawPath(half);
    }
}

// Three bars, 3 units high, sit at y -7, -2 and 3 around the anchor, with index 0 on top before
// rotation. A solid bar is 18 wide; a broken bar is two 8-wide pieces with a 2-unit gap. save and
// restore keep the translation and rotation local to the call.
void trigram(QPainter& p, QPointF at, double angle, const bool broken[3])
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setBrush(Qt::black);
    for (int i = 0; i < 3; ++i) {
        const double y = -7 + i * 5;
        if (broken[i]) {
            p.drawRect(QRectF(-9, y, 8, 3));
            p.drawRect(QRectF(1, y, 8, 3));
        } else {
            p.drawRect(QRectF(-9, y, 18, 3));
        }
    }
    p.restore();
}

void flag(QPainter& p)   // 120 x 80
{
    p.setPen(pen(QColor(160, 160, 160), 0.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, 120, 80));
    p.setPen(Qt::NoPen);
    const QPointF c(60, 40);
    const double r = 20;
    // tilt is the angle of the field's diagonal, atan2(80, 120), about 33.7 degrees. The central
    // disc and the trigrams are all aligned to it.
    const double tilt = qRadiansToDegrees(std::atan2(80.0, 120.0));
    p.save();
    p.translate(c);
    p.rotate(tilt);
    p.setBrush(QColor(205, 46, 58));
    // drawPie angles are in sixteenths of a degree, so 180 * 16 is a half turn. The upper half is
    // red and the lower half blue before the rotation.
    p.drawPie(QRectF(-r, -r, 2 * r, 2 * r), 0, 180 * 16);
    p.setBrush(QColor(0, 71, 160));
    p.drawPie(QRectF(-r, -r, 2 * r, 2 * r), 180 * 16, 180 * 16);
    p.setBrush(QColor(205, 46, 58));
    // Two half-radius discs on the axis, one of each colour, turn the straight split into an
    // S-shaped curve.
    p.drawEllipse(QPointF(-r / 2, 0), r / 2, r / 2);
    p.setBrush(QColor(0, 71, 160));
    p.drawEllipse(QPointF(r / 2, 0), r / 2, r / 2);
    p.restore();
    const bool heaven[3] = {false, false, false}, earth[3] = {true, true, true};
    const bool water[3] = {true, false, true}, fire[3] = {false, true, false};
    const double d = 34;
    // a is the same diagonal angle in radians, used to place the trigrams 34 units from the
    // centre. With cos a ≈ 0.832 and sin a ≈ 0.555, heaven sits near (31.7, 21.1).
    const double a = std::atan2(80.0, 120.0);
    // A rotation of tilt - 90 lays the bars across the rising diagonal. The other diagonal uses
    // -tilt + 90, which is the same rule for a mirror-image slope.
    trigram(p, c + QPointF(-d * std::cos(a), -d * std::sin(a)), tilt - 90, heaven);
    trigram(p, c + QPointF(d * std::cos(a), d * std::sin(a)), tilt - 90, earth);
    trigram(p, c + QPointF(d * std::cos(a), -d * std::sin(a)), -tilt + 90, water);
    trigram(p, c + QPointF(-d * std::cos(a), d * std::sin(a)), -tilt + 90, fire);
}

void fourSided(QPainter& p)   // the diagram's own units, 6 by 4, with a margin
{
    // The pen width of 0.06 is in the diagram's own units, because logicalArea returns a box only
    // 6.8 by 4.8 for this picture.
    p.setPen(pen(QColor(20, 20, 120), 0.06));
    for (const QLineF& line : quiz::fourSidedDiagram()) p.drawLine(line);
}

void diamond(QPainter& p)   // 100 x 80
{
    const QPointF crown[] = {{20, 28}, {35, 12}, {65, 12}, {80, 28}, {50, 74}};
    p.setPen(pen(QColor(40, 90, 140), 1));
    p.setBrush(QColor(190, 230, 250));
    // The crown outline runs from the girdle at y 28 down to the tip at (50, 74). The facet lines
    // below join girdle points to that tip.
    p.drawPolygon(crown, 5);
    p.setBrush(QColor(150, 210, 240));
    const QPointF table[] = {{35, 12}, {42, 28}, {58, 28}, {65, 12}};
    p.drawPolygon(table, 4);
    for (const QLineF& l :
         {QLineF(20, 28, 80, 28), QLineF(42, 28, 50, 74), QLineF(58, 28, 50, 74), QLineF(35, 12, 30, 28),
          QLineF(65, 12, 70, 28), QLineF(30, 28, 50, 74), QLineF(70, 28, 50, 74)})
        p.drawLine(l);
    p.setPen(pen(Qt::white, 1.5));
    p.drawLine(QPointF(45, 16), QPointF(40, 24));
}

void moon(QPainter& p)   // 100 x 80
{
    fillArea(p, QRectF(0, 0, 100, 80), QColor(10, 10, 30));
    p.setBrush(Qt::white);
    for (const QPointF& star : {QPointF(10, 10), QPointF(85, 12), QPointF(70, 30), QPointF(20, 40), QPointF(92, 60)})
        p.drawEllipse(star, 0.8, 0.8);
    // The gradient centre at (42, 34) is up and to the left of the disc centre at (50, 40), so
    // that side of the disc is lit.
    QRadialGradient shade(QPointF(42, 34), 36);
    shade.setColorAt(0, QColor(235, 235, 225));
    shade.setColorAt(1, QColor(150, 150, 145));
    p.setBrush(shade);
    p.drawEllipse(QPointF(50, 40), 30, 30);
    // The crater brush has an alpha of 160, so the disc's shading shows through the craters.
    p.setBrush(QColor(140, 140, 135, 160));
    const struct {
        double x, y, r;
    } craters[] = {{38, 30, 6}, {60, 48, 8}, {55, 25, 4}, {40, 55, 4}, {68, 34, 3}};
    for (const auto& c : craters) p.drawEllipse(QPointF(c.x, c.y), c.r, c.r);
    p.setPen(pen(QColor(200, 200, 200), 0.8));   // a flag planted on the rim
    p.drawLine(QPointF(74, 22), QPointF(74, 8));
    // fillArea turns the pen off after the pole is drawn, so the flag cloth has no outline.
    fillArea(p, QRectF(74, 8, 9, 6), QColor(230, 230, 240));
}

void penguin(QPainter& p)   // 80 x 100
{
    fillArea(p, QRectF(0, 0, 80, 100), QColor(200, 230, 250));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 86, 80, 14));
    p.setBrush(QColor(25, 25, 35));
    p.drawEllipse(QRectF(22, 26, 36, 62));
    p.drawEllipse(QPointF(40, 22), 12, 12);
    p.drawEllipse(QRectF(15, 40, 10, 30));
    p.drawEllipse(QRectF(55, 40, 10, 30));
    p.setBrush(Qt::white);
    // The white belly is drawn over the dark body oval, which makes the body read as a ring.
    p.drawEllipse(QRectF(28, 36, 24, 48));
    p.drawEllipse(QPointF(36, 20), 2.5, 2.5);
    p.drawEllipse(QPointF(44, 20), 2.5, 2.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(36, 20), 1.2, 1.2);
    p.drawEllipse(QPointF(44, 20), 1.2, 1.2);
    p.setBrush(QColor(245, 160, 30));
    const QPointF beak[] = {{36, 25}, {44, 25}, {40, 31}};
    p.drawPolygon(beak, 3);
    // The feet keep the orange brush set for the beak.
    p.drawEllipse(QRectF(28, 84, 10, 4));
    p.drawEllipse(QRectF(42, 84, 10, 4));
}

void tankard(QPainter& p)   // 100 x 90
{
    QLinearGradient metal(25, 0, 70, 0);
    metal.setColorAt(0, QColor(120, 125, 130));
    metal.setColorAt(0.4, QColor(215, 218, 222));
    metal.setColorAt(1, QColor(110, 115, 120));
    p.setPen(pen(QColor(70, 70, 75), 1.5));
    p.setBrush(Qt::NoBrush);
    // The handle is drawn before the body, so the body rectangle hides its left end. The arc from
    // -90 to +90 degrees, in sixteenths, is the right half of the ellipse.
    p.drawArc(QRectF(58, 28, 26, 36), -90 * 16, 180 * 16);
    p.setPen(pen(QColor(90, 95, 100), 6));
    // A wider, darker inner arc gives the handle its thickness inside the thin outline.
    p.drawArc(QRectF(60, 30, 22, 32), -80 * 16, 160 * 16);
    p.setPen(pen(QColor(70, 70, 75), 1));
    p.setBrush(metal);
    p.drawRect(QRectF(25, 18, 45, 62));
    p.drawRect(QRectF(22, 14, 51, 6));
    p.drawRect(QRectF(22, 78, 51, 6));
    p.setPen(pen(QColor(150, 155, 160), 0.8));
    p.drawLine(QPointF(25, 36), QPointF(70, 36));
    p.drawLine(QPointF(25, 62), QPointF(70, 62));
}

// A wedge as a stylus presses it into clay: its head at (x, y), pointing down, or
// pointing right when lying.
void wedge(QPainter& p, double x, double y, double size, bool lying = false)
{
    // Upright: a flat head `size` wide with the tip 1.5 * size below. Lying: a head `size` tall
    // with the tip 1.5 * size to the right.
    const QPointF down[] = {{x, y}, {x + size, y}, {x + size / 2, y + 1.5 * size}};
    const QPointF right[] = {{x, y}, {x, y + size}, {x + 1.5 * size, y + size / 2}};
    p.drawPolygon(lying ? right : down, 3);
}

// A line of signs across the tablet's top, each a few wedges ('v' upright, 'h' lying).
void inscription(QPainter& p, double centre, double top)
{
    static const char* signs[] = {"vv", "hv", "vvv", "h", "vh", "hhv", "v", "hv"};
    constexpr double kSize = 2.6, kUpright = 3.2, kLying = 4.4, kGap = 3;
    // The width starts at -kGap so that the gap added after the last sign cancels out. The last
    // wedge of each sign also adds the gap. Here there are 10 upright and 6 lying wedges in 8
    // signs: -3 + 32 + 26.4 + 24 = 79.4, so a line centred at 60 starts at x 20.3.
    double width = -kGap;
    for (const char* sign : signs)
        for (const char* w = sign; *w; ++w) width += (*w == 'v' ? kUpright : kLying) + (w[1] ? 0 : kGap);
    double x = centre - width / 2;
    for (const char* sign : signs) {
        for (const char* w = sign; *w; ++w) {
            // Lying wedges are 2.6 high against 3.9 for upright ones, and are moved down 0.6
            // within the line.
            wedge(p, x, top + (*w == 'h' ? 0.6 : 0), kSize, *w == 'h');
            x += *w == 'v' ? kUpright : kLying;
        }
        x += kGap;
    }
}

void calendar(QPainter& p)   // 120 x 100: a clay tablet of the twelve months
{
    static const char* months[] = {"Nisannu",  "Ayyaru",    "Simanu",  "Du'uzu", "Abu",     "Ululu",
                                   "Tashritu", "Arahsamna", "Kislimu", "Tebetu", "Shabatu", "Addaru"};
    p.setPen(pen(QColor(110, 70, 35), 1.2));
    p.setBrush(QColor(196, 150, 100));
    p.drawRoundedRect(QRectF(4, 4, 112, 92), 10, 10);
    // The heading is an inscription in wedges: a title in letters would give the answer.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 62, 28));
    inscription(p, 60, 10);
    for (int i = 0; i < 12; ++i) {
        // There are four columns 25.5 apart and three rows 24 apart. For example, i = 5 is column
        // 1, row 1, so the cell is at (35.5, 44).
        const QRectF cell(10 + (i % 4) * 25.5, 20 + (i / 4) * 24, 24, 22);
        p.setPen(pen(QColor(120, 80, 45), 0.6));
        p.setBrush(QColor(210, 168, 120));
        p.drawRect(cell);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 80, 45));
        // Each cell gets 1 to 3 wedges, following i % 3.
        for (int w = 0; w <= i % 3; ++w) wedge(p, cell.x() + 4 + w * 5, cell.y() + 4, 4);
        drawText(p, QRectF(cell.x(), cell.y() + 11, cell.width(), 10), QString::fromLatin1(months[i]), 3.9,
                 QColor(60, 35, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 235, 200));
        // This disc and the slightly offset one after it, drawn in the cell colour, leave only a
        // thin crescent showing.
        p.drawEllipse(QPointF(cell.right() - 4, cell.y() + 5), 2.5, 2.5);   // the new moon that opens the month
        p.setBrush(QColor(210, 168, 120));
        p.drawEllipse(QPointF(cell.right() - 3, cell.y() + 4.5), 2.2, 2.2);
    }
}

void chart(QPainter& p)   // 100 x 80: prices on the exchange
{
    fillArea(p, QRectF(0, 0, 100, 80), QColor(15, 25, 45));
    p.setPen(pen(QColor(50, 70, 100), 0.4));
    // Grid lines are drawn at y 10, 24, 38, 52 and 66.
    for (int y = 10; y < 80; y += 14) p.drawLine(QPointF(4, y), QPointF(96, y));
    const double closes[] = {62, 58, 60, 50, 54, 44, 46, 36, 40, 30, 26, 20};
    double open = 66;
    for (int i = 0; i < 12; ++i) {
        // Each candle opens at the previous close; the first opens at 66.
        const double x = 8 + i * 7.5, close = closes[i];
        // y grows downward, so a smaller close is a higher price and the candle is green. For
        // example, i = 2 opens at 58 and closes at 60, so it is red.
        const bool up = close < open;
        const QColor c = up ? QColor(60, 200, 90) : QColor(220, 70, 60);
        p.setPen(pen(c, 0.6));
        p.drawLine(QPointF(x, std::min(open, close) - 3), QPointF(x, std::max(open, close) + 3));
        // The body is at least 1 unit tall, so a candle with equal open and close still shows. The
        // wick reaches 3 units past the body at each end.
        fillArea(p, QRectF(x - 2, std::min(open, close), 4, std::max(1.0, std::abs(close - open))), c);
        open = close;
    }
}

void board(QPainter& p)   // 100 x 80: the quotation board
{
    fillArea(p, QRectF(0, 0, 100, 80), Qt::black);
    const struct {
        const char* symbol;
        const char* price;
        bool up;
    } rows[] = {{"TZV", "31.42", true},
                {"ZED", "8.07", false},
                {"ARU", "112.90", true},
                {"DOD", "45.15", true},
                {"EDE", "2.66", false}};
    for (int i = 0; i < 5; ++i) {
        // Rows are 14.5 apart starting at 6. The symbol is left-aligned, the price is
        // right-aligned to end at x 80, and the arrow sits between x 86 and 94.
        const double y = 6 + i * 14.5;
        const QColor c = rows[i].up ? QColor(80, 230, 100) : QColor(240, 80, 70);
        drawText(p, QRectF(6, y, 40, 12), QString::fromLatin1(rows[i].symbol), 9, QColor(250, 200, 60), true,
                 Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRectF(40, y, 40, 12), QString::fromLatin1(rows[i].price), 9, c, true,
                 Qt::AlignRight | Qt::AlignVCenter);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        const double ay = y + 6;
        const QPointF up[] = {{86, ay + 3}, {94, ay + 3}, {90, ay - 3}};
        const QPointF down[] = {{86, ay - 3}, {94, ay - 3}, {90, ay + 3}};
        p.drawPolygon(rows[i].up ? up : down, 3);
    }
}

void nonagon(QPainter& p)   // 100 x 100
{
    QPolygonF shape;
    for (int i = 0; i < 9; ++i) {
        // Vertices are 40 units around (50, 52), starting straight up. Vertices 4 and 5 fall at 70
        // and 110 degrees, so the edge between them is the bottom edge, and its label goes just
        // below y ≈ 89.6.
        const double a = -M_PI / 2 + i * 2 * M_PI / 9;
        shape << QPointF(50 + 40 * std::cos(a), 52 + 40 * std::sin(a));
    }
    p.setPen(pen(QColor(0, 90, 60), 1.2));
    p.setBrush(QColor(200, 240, 215));
    p.drawPolygon(shape);
    p.setPen(pen(QColor(0, 90, 60), 0.5));
    p.drawEllipse(QPointF(50, 52), 1, 1);
    const QPointF mid = (shape[4] + shape[5]) / 2;
    drawText(p, QRectF(mid.x() - 20, mid.y() + 1, 40, 8), QStringLiteral("7.4 cm"), 6, QColor(0, 60, 40), true);
    drawText(p, QRectF(20, 44, 60, 16), QStringLiteral("P = 66.6 cm"), 6, QColor(0, 60, 40), true);
}

void lighthouse(QPainter& p)   // 120 x 90: the earth, exaggerated tower, tangent to the horizon
{
    // The circle's top is at 125 - 90 = 35, which is the tower base, and the tower top is 20 above
    // at y 15.
    const QPointF centre(50, 125);
    const double radius = 90;
    p.setPen(pen(QColor(30, 80, 160), 1));
    p.setBrush(QColor(170, 205, 240));
    p.drawEllipse(centre, radius, radius);
    const QPointF base(50, centre.y() - radius), top(50, base.y() - 20);
    // The horizon point: where the line from the top touches the circle.
    const double d = centre.y() - top.y();
    // d = 125 - 15 = 110 and acos(90/110) ≈ 35.1 degrees. That puts the touch point near (101.8,
    // 51.4), where the radius meets the line from the tower top at a right angle.
    const double angle = std::acos(radius / d);
    const QPointF touch(centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle));
    p.setPen(pen(QColor(90, 90, 90), 0.5));
    p.setPen(QPen(QColor(90, 90, 90), 0.5, Qt::DashLine));
    p.drawLine(centre, touch);
    p.drawLine(centre, base);
    p.setPen(pen(QColor(200, 30, 30), 1));
    p.drawLine(top, touch);
    p.setPen(pen(QColor(60, 60, 60), 0.6));
    p.setBrush(Qt::white);
    const QPointF tower[] = {{46, base.y()}, {54, base.y()}, {52, top.y()}, {48, top.y()}};
    p.drawPolygon(tower, 4);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(47.2, base.y() - 8, 5.6, 3.5));
    p.drawRect(QRectF(47.7, base.y() - 15, 4.6, 3.5));
    p.setBrush(QColor(255, 220, 60));
    p.drawRect(QRectF(47.5, top.y() - 4, 5, 4));
    drawText(p, QRectF(4, top.y() + 4, 40, 8), QStringLiteral("h = 125.7 m"), 5.5, Qt::black, true,
             Qt::AlignRight | Qt::AlignVCenter);
    const QPointF mid = (top + touch) / 2;
    drawText(p, QRectF(mid.x() - 2, mid.y() - 10, 30, 8), QStringLiteral("d = ?"), 6, QColor(200, 30, 30), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    drawText(p, QRectF(touch.x() - 32, touch.y() + 2, 30, 8), QStringLiteral("horizon"), 5, QColor(30, 80, 160), true,
             Qt::AlignRight | Qt::AlignVCenter);
    drawText(p, QRectF(38, base.y() + 24, 10, 8), QStringLiteral("R"), 6, Qt::black, true);
}

void circles(QPainter& p)   // around the triple, placed by computation
{
    // The circles are placed from the result of quiz::tangentTriple(1, 2, 3). logicalArea calls it
    // with the same arguments to size the view, so the two calls must stay in step.
    const std::vector<quiz::Circle> triple = quiz::tangentTriple(1, 2, 3);
    const quiz::Circle inner = quiz::innerTangentCircle(triple);
    const QColor colours[] = {QColor(220, 50, 50), QColor(40, 160, 70), QColor(40, 90, 210)};
    for (int i = 0; i < 3; ++i) {
        QColor fill = colours[i];
        // An alpha of 90 lets overlapping discs show through each other. The pen widths are tiny
        // because the coordinates are in the circles' own units.
        fill.setAlpha(90);
        p.setPen(pen(colours[i], 0.05));
        p.setBrush(fill);
        p.drawEllipse(triple[i].centre, triple[i].radius, triple[i].radius);
    }
    p.setPen(pen(Qt::black, 0.04));
    p.setBrush(QColor(250, 230, 90));
    p.drawEllipse(inner.centre, inner.radius, inner.radius);
}

QRectF logicalArea(Picture picture)
{
    switch (picture) {
    case Picture::FourSided: return {-0.4, -0.4, 6.8, 4.8};
    case Picture::Circles: {
        const std::vector<quiz::Circle> t = quiz::tangentTriple(1, 2, 3);
        QRectF box;
        for (const quiz::Circle& c : t)
            box = box.united(QRectF(c.centre.x() - c.radius, c.centre.y() - c.radius, 2 * c.radius, 2 * c.radius));
        // The bounding box of the three discs gets a 0.2 margin on every side.
        return box.adjusted(-0.2, -0.2, 0.2, 0.2);
    }
    case Picture::Computer: return {0, 0, 100, 80};
    case Picture::Desert: return {0, 0, 120, 80};
    case Picture::Eagle: return {0, 0, 100, 70};
    case Picture::Flag: return {0, 0, 120, 80};
    case Picture::Penguin: return {0, 0, 80, 100};
    // This box crops the drawing to the tankard and its handle, from x 10 to 90 and y 5 to 90.
    case Picture::Tankard: return {10, 5, 80, 85};
    case Picture::Calendar: return {0, 0, 120, 100};
    case Picture::Nonagon: return {0, 0, 100, 100};
    case Picture::Lighthouse: return {0, 0, 120, 90};
    // The Diamond, Moon and Exchange pictures fall through to this 100 x 80 box.
    default: return {0, 0, 100, 80};
    }
}

}   // namespace

QuizPicture::QuizPicture(QWidget* parent, Picture picture, int part) : QWidget(parent), picture_(picture), part_(part)
{}

void QuizPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture_ == Picture::Astronaut) {
        // The function-local static loads the image once and shares it across every widget and
        // every repaint.
        static const QImage photo(QStringLiteral(":/quiz/astronaut.png"));
        const QSize shown = photo.size().scaled(size(), Qt::KeepAspectRatio);
        // The scaled size keeps the image's aspect ratio, and the offsets centre it in the widget.
        p.drawImage(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), photo);
        return;
    }
    fit(p, rect(), logicalArea(picture_));
    switch (picture_) {
    case Picture::Computer: computer(p); break;
    case Picture::Desert: desert(p); break;
    case Picture::Eagle: eagle(p); break;
    case Picture::Flag: flag(p); break;
    case Picture::FourSided: fourSided(p); break;
    case Picture::Diamond: diamond(p); break;
    case Picture::Moon: moon(p); break;
    case Picture::Penguin: penguin(p); break;
    case Picture::Tankard: tankard(p); break;
    case Picture::Calendar: calendar(p); break;
    // Part 0 of Exchange is the price chart and any other part is the quotation board.
    case Picture::Exchange: part_ == 0 ? chart(p) : board(p); break;
    case Picture::Nonagon: nonagon(p); break;
    case Picture::Lighthouse: lighthouse(p); break;
    case Picture::Circles: circles(p); break;
    case Picture::None:
    case Picture::Astronaut: break;
    }
}

void addQuizPictures(QWidget* form, Picture picture, const QRect& area)
{
    // Rows marked with a small picture get one; two pictures share the area.
    const bool small = picture == Picture::Computer || picture == Picture::Flag;
    const bool pair = picture == Picture::Exchange;
    const int parts = pair ? 2 : 1;
    // Computer and Flag take half of the area's height. Exchange splits it in two, minus 120 each,
    // with a 240 gap. For an area 3000 high, each picture is 1380 high and the second starts 1620
    // down, ending flush at 3000.
    const int height = small ? area.height() / 2 : pair ? area.height() / 2 - 120 : area.height();
    for (int i = 0; i < parts; ++i) {
        auto* image = new QuizPicture(form, picture, i);
        image->setObjectName(QStringLiteral("Image") + QString::number(i + 1));
        image->setGeometry(twipRect(area.x(), area.y() + i * (height + 240), area.width(), height));
    }
}

}   // namespace tz

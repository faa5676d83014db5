/*
 * Builds a borderless start window of fixed size: a frame holding a drawn logo, text labels, a
 * status line, and a progress bar made of a coloured label inside a track widget. On the first
 * activation, activated() fetches shell::splashStep for each step up to shell::kSplashSteps,
 * widening the bar and setting its caption and any status text. The loop runs inside the
 * activation call, so it hands control to the event loop about once per kFrameMs to let the bar
 * repaint. The first step marked finished shows the Login window and unloads this one.
 */
#include "shell/windows/Splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "common/Controls.h"
#include "common/DrawnIcons.h"
#include "common/Units.h"
#include "shell/MainPageRules.h"

namespace tz {
namespace {

// The bar moves on screen once a frame: window events run that often, not every step.
constexpr qint64 kFrameMs = 16;

// Callers pass only the horizontal alignment, because vertical centring is always OR'd in. Word
// wrap is on by default, and a caller that wants a single line turns it off afterwards.
QLabel* textLabel(QWidget* parent, const char* name, const char* text, const QRect& r, const FontSpec& font,
                  const QColor& color, Qt::Alignment align)
{
    QLabel* l = addLabel(parent, QString::fromLatin1(name), QString::fromLatin1(text), r);
    l->setFont(makeFont(font));
    setTextColor(l, color);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setWordWrap(true);
    return l;
}

// The product logo: a globe under the year's ring, drawn so it stays sharp at any size.
void paintLogo(QPainter& p, const QRectF& area)
{
    // Everything is laid out in a square of the shorter side, centred in the area. For a 200 by
    // 100 area, side is 100 and the box spans x 50 to 150. The map icon is inset by 10% of side,
    // the ring by 5% with a pen 5% wide, and the dark band runs from 34% to 14% above the bottom,
    // inset 10% on each side. The band's text is 16% of side high.
    const double side = std::min(area.width(), area.height());
    const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    paintIcon(p, DrawnIcon::WorldMap, box.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 200, 0), side * 0.05));
    p.drawEllipse(box.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(side * 0.16));
    p.setFont(font);
    const QRectF band(box.left(), box.bottom() - side * 0.34, side, side * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRect(band.adjusted(side * 0.1, 0, -side * 0.1, 0));
    p.setPen(QColor(255, 128, 0));
    p.drawText(band, Qt::AlignCenter, QStringLiteral("2009"));
}

}   // namespace

Splash::Splash()
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedTwipSize(7005, 4650);
    setNoWayBack();
    setBackground(Qt::black);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    // rect() is read after setFixedTwipSize, so the frame covers the final window size.
    frame->setGeometry(rect());
    frame->setFrameShape(QFrame::Box);
    setTextColor(frame, Qt::darkGray);

    auto* logo = new DrawnPicture(frame, QStringLiteral("imgLogo"), paintLogo);
    logo->setGeometry(twipRect(240, 360, 2520, 2400));

    QLabel* name = textLabel(frame, "lblProductName", "Talvane Zuvazeza 2009", QRect(2880, 240, 3960, 600),
                             {"Arial", 20.25, true}, Qt::green, Qt::AlignHCenter);
    // One line that fits, rather than two cut at top and bottom.
    name->setWordWrap(false);
    shrinkToFit(name);
    textLabel(frame, "lblPlatform", "All Operating Systems", QRect(2880, 960, 3960, 480), {"Arial", 15.75, true},
              Qt::red, Qt::AlignRight);
    textLabel(frame, "lblVersion", "Version 1.0 (January Edition)", QRect(2880, 1440, 3960, 360), {"Arial", 12, true},
              Qt::red, Qt::AlignRight);
    const QColor grey(192, 192, 192);
    textLabel(frame, "lblCompany", "Talvane Zuvazeza Software", QRect(2880, 1920, 3960, 300), {"Arial", 9, true}, grey,
              Qt::AlignRight);
    textLabel(frame, "lblCompanyProduct", "A Talvane Zuvazeza product", QRect(2880, 2220, 3960, 300), {"Arial", 9},
              grey, Qt::AlignRight);
    textLabel(frame, "lblCopyright", "Copyright 2009", QRect(2880, 2520, 3960, 300), {"Arial", 9}, grey,
              Qt::AlignRight);
    textLabel(frame, "lblLicenseTo", "All rights reserved", QRect(2880, 2820, 3960, 300), {"Arial", 9}, grey,
              Qt::AlignRight);
    // Kept in status_ so activated() can replace its text whenever a step reports a status.
    status_ = textLabel(frame, "lblWarning", "Initializing Components...", QRect(120, 3240, 6765, 420),
                        {"Arial", 12, true}, QColor(255, 128, 0), Qt::AlignHCenter);

    track_ = new QWidget(frame);
    track_->setObjectName(QStringLiteral("Picture1"));
    track_->setGeometry(twipRect(375, 3840, 6255, 375));
    setFillColor(track_, vbColor(0x00C0C0FF));
    // The bar starts 10 wide inside the track. activated() widens it up to the track's width, so
    // its fill grows across the track's own fill.
    bar_ = addLabel(track_, QStringLiteral("lblFace"), QString(), QRect(0, 0, 10, 375));
    bar_->setFont(makeFont({"Arial", 11.25, true}));
    bar_->setAlignment(Qt::AlignCenter);
    setTextColor(bar_, Qt::white);
    setFillColor(bar_, vbColor(0x00008000));
}

void Splash::activated()
{
    // The window can be activated more than once; started_ makes the steps run only the first
    // time.
    if (started_) return;
    started_ = true;
    // Read once, because every step's bar width is computed from this width.
    const int fullWidth = track_->width();
    QElapsedTimer frame;
    frame.start();
    for (int i = 1; i <= shell::kSplashSteps; ++i) {
        const shell::SplashStep step = shell::splashStep(i, fullWidth);
        bar_->resize(step.barWidth, bar_->height());
        bar_->setText(step.caption);
        if (!step.status.isEmpty()) status_->setText(step.status);
        if (step.finished) {
            Forms::show(QStringLiteral("Login"));
            // Returns straight after unloading, so no member is touched once the window is
            // unloaded.
            Forms::unload(formName());
            return;
        }
        // Without this call the loop would hold the event loop until it ends, and no intermediate
        // bar would ever be drawn. With it, repaints happen about every 16 ms instead of on every
        // step.
        if (frame.hasExpired(kFrameMs)) {
            QApplication::processEvents();
            frame.restart();
        }
    }
}

TZ_REGISTER_FORM("frmSplash", Splash, "", false)

}   // namespace tz

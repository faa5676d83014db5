#include "common/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace tz {
namespace {

double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Drawn over the focused control, its child, seen through but for its edge.
class Ring : public QWidget {
public:
    Ring()
    {
        setObjectName(QStringLiteral("tzFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void follow(QWidget* control)
    {
        if (control_) control_->removeEventFilter(this);
        control_ = control;
        setParent(control);
        setGeometry(control->rect());
        control->installEventFilter(this);
        raise();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == control_ && event->type() == QEvent::Resize) setGeometry(control_->rect());
        // A child the control makes later must not hide the ring.
        if (watched == control_ && event->type() == QEvent::ChildAdded) raise();
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!control_) return;
        const QPalette& p = control_->palette();
        const QColor colour = focusRingColour(p.color(QPalette::Highlight), p.color(control_->backgroundRole()));
        QPainter painter(this);
        const int w = width(), h = height(), t = kFocusRingWidth;
        for (const QRect& edge : {QRect(0, 0, w, t), QRect(0, h - t, w, t), QRect(0, 0, t, h), QRect(w - t, 0, t, h)})
            painter.fillRect(edge, colour);
    }

private:
    QPointer<QWidget> control_;
};

}   // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusRingColour(const QColor& highlight, const QColor& background)
{
    if (contrastRatio(highlight, background) >= kFocusRingContrast) return highlight;
    // Towards black on a light background, towards white on a dark one: the same hue.
    const bool darker = luminance(background) > 0.18;
    QColor shade = highlight.toHsl();
    for (int step = 0; step < 20 && contrastRatio(shade, background) < kFocusRingContrast; ++step) {
        const int l = shade.lightness();
        shade.setHsl(shade.hslHue(), shade.hslSaturation(), darker ? std::max(0, l - 16) : std::min(255, l + 16));
    }
    return shade.toRgb();
}

void installFocusRing()
{
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    // Always the child of the focused control: it goes with a control that is destroyed
    // while it has the focus, and no window of its own outlives the program.
    static QPointer<Ring> ring;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (!now || now->isWindow()) {
            delete ring;
            return;
        }
        if (!ring) ring = new Ring;
        ring->follow(now);
    });
}

}   // namespace tz

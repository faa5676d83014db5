#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "common/Controls.h"
#include "common/Units.h"
#include "common/testkit/TestSession.h"

using tz::testkit::TestSession;

namespace {

int advance(const tz::DisplayFit& fit) { return QFontMetrics(fit.font).horizontalAdvance(fit.text); }

}   // namespace

// A text that fits is left as it is; a longer one shrinks whole; a very long one keeps
// its end behind a "…" at the smallest size. What is drawn always fits the width.
TEST(ElidedDisplay, ShrinksThenElidesFromTheStart)
{
    TestSession session;
    const QFont font = tz::makeFont({"Tahoma", 11.25, true});
    const QString number26 = QString(25, u'8') + u'.';
    const int room26 = QFontMetrics(font).horizontalAdvance(number26) * 4 / 5;
    const QString number10k = u'1' + QString(9998, u'0') + u'7';
    const struct {
        QString text;
        int width;
        bool shrinks;
        bool elided;
    } cases[] = {
        {"123.", 200, false, false},
        {number26, room26, true, false},
        {number10k, 200, true, true},
        {number10k, 0, true, true},
    };
    for (const auto& c : cases) {
        const tz::DisplayFit fit = tz::fitDisplayText(c.text, font, c.width);
        const std::string what = c.text.left(12).toStdString() + " in " + std::to_string(c.width);
        EXPECT_EQ(fit.font.pointSizeF() < font.pointSizeF(), c.shrinks) << what;
        EXPECT_GE(fit.font.pointSizeF(), tz::kSmallestDisplayPoints) << what;
        EXPECT_EQ(fit.elided, c.elided) << what;
        if (c.width > 0) {
            EXPECT_LE(advance(fit), c.width) << what;
        }
        if (!c.elided) {
            EXPECT_EQ(fit.text, c.text) << what;
            continue;
        }
        EXPECT_EQ(fit.font.pointSizeF(), tz::kSmallestDisplayPoints) << what;
        if (c.width == 0) continue;
        ASSERT_TRUE(fit.text.startsWith(u'…')) << what;
        EXPECT_GT(fit.text.size(), 5) << what;
        EXPECT_TRUE(c.text.endsWith(fit.text.mid(1))) << what;
    }
}

// Installed on a label and a box: the controls keep their whole text and place, the
// tooltip holds the text only while its start is hidden, and a window's own tooltip stays.
TEST(ElidedDisplay, ControlsKeepTheirTextAndPlaceAndTellTheWholeTextByTooltip)
{
    TestSession session;
    QWidget window;
    window.resize(400, 100);
    auto* label = tz::addLabel(&window, "lblShown", QString(), QRect(60, 60, 3000, 360));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = tz::addTextBox(&window, "txtShown", QRect(60, 600, 3000, 420));
    box->setReadOnly(true);
    tz::showElided(label);
    tz::showElided(box);
    window.show();
    const QRect labelPlace = label->geometry();
    const QRect boxPlace = box->geometry();

    const QString huge = u'4' + QString(9999, u'2');
    for (const QString& text : {QStringLiteral("42"), huge, QStringLiteral("43")}) {
        label->setText(text);
        box->setText(text);
        label->grab();   // a label learns of its text when drawn
        const bool long_ = text.size() > 2;
        for (QWidget* display : {static_cast<QWidget*>(label), static_cast<QWidget*>(box)}) {
            const tz::DisplayFit fit = tz::shownDisplay(display);
            EXPECT_EQ(fit.elided, long_) << display->objectName().toStdString();
            EXPECT_EQ(display->toolTip(), long_ ? text : QString()) << display->objectName().toStdString();
            EXPECT_LE(advance(fit), display->width()) << display->objectName().toStdString();
        }
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(label->geometry(), labelPlace);
        EXPECT_EQ(box->geometry(), boxPlace);
    }

    label->setToolTip("Shown by the window");
    label->setText(huge);
    label->grab();
    EXPECT_EQ(label->toolTip(), "Shown by the window");
}

// The drawing is what the fit says: above the baseline (where the "…" has no ink) a
// long text leaves the pixels inside the left border clear, where a cut text runs on.
TEST(ElidedDisplay, AnElidedLabelIsDrawnWithinItsFrame)
{
    TestSession session;
    QWidget window;
    auto* label = tz::addLabel(&window, "lblShown", QString(), QRect(60, 60, 3000, 360));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tz::setFillColor(label, Qt::white);
    tz::setTextColor(label, Qt::black);
    window.show();
    const QString huge(10000, u'8');
    auto inkNearLeftBorder = [&] {
        const QImage image = label->grab().toImage();
        int ink = 0;
        for (int y = 2; y < image.height() / 2; ++y)
            for (int x = 2; x < 4; ++x) ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    label->setText(huge);
    EXPECT_GT(inkNearLeftBorder(), 0);   // plain QLabel: the digits run under the border
    tz::showElided(label);
    EXPECT_EQ(inkNearLeftBorder(), 0);
    EXPECT_TRUE(tz::shownDisplay(label).text.startsWith(u'…'));
}

/*
 * Sets up a head-on collision of two balls: six text boxes hold the masses and speeds of the left
 * and right ball, a deceleration and an elasticity. START passes their texts to mech::readMomentum
 * and, if tellChecked lets it go on, starts run_ and a timer. Each tick steps run_, writes its two
 * speeds and its time into boxed labels and repaints, and the timer stops once step reports no
 * more motion. The balls are painted only after the first start.
 */
#include "science/windows/MomentumForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/NumberText.h"
#include "common/TellChecked.h"
#include "common/Timer.h"
#include "common/Units.h"

namespace tz {
namespace mech = science::mech;
namespace {

// Drawn radii stay within reason whatever the mass ratio.
constexpr double kMaxDrawnRadius = 4000;

}   // namespace

MomentumForm::MomentumForm()
{
    setWindowTitle(QStringLiteral("Conservation of Momentum"));
    setDialogFrame();
    setFixedTwipSize(12315, 5715);

    QGroupBox* frame =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral(" Data and Results "), QRect(120, 3240, 9240, 2280));
    const struct {
        const char* name;
        const char* text;
        QRect twips;
    } kLabels[] = {
        {"Label1(0)", "Left Ball", {1320, 240, 1440, 255}},   {"Label1(1)", "Right Ball", {2880, 240, 1440, 255}},
        {"Label1(2)", "Mass", {120, 600, 1080, 255}},         {"Label1(3)", "Speed", {120, 1020, 1080, 255}},
        {"Label1(4)", "Speed 2", {120, 1620, 1080, 255}},     {"Label1(5)", "Deceleration", {4680, 600, 1440, 255}},
        {"Label1(6)", "Elasticity", {4680, 1020, 1440, 255}}, {"Label1(7)", "Time 2", {4680, 1620, 1440, 255}},
    };
    for (const auto& l : kLabels) addLabel(frame, QString::fromLatin1(l.name), QString::fromLatin1(l.text), l.twips);
    const struct {
        const char* name;
        const char* text;
        QRect twips;
    } kBoxes[6] = {
        {"Text1(0)", "2", {1320, 540, 1440, 345}},   {"Text1(1)", "4", {1320, 960, 1440, 345}},
        {"Text2(0)", "4", {2880, 540, 1440, 345}},   {"Text2(1)", "-2", {2880, 960, 1440, 345}},
        {"Text3(0)", "2,5", {6240, 540, 1440, 345}}, {"Text3(1)", "0,2", {6240, 960, 1440, 345}},
    };
    // Box i feeds texts[i] in start, so this order (left ball mass and speed, right ball mass and
    // speed, then deceleration and elasticity) is the order readMomentum receives.
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = addTextBox(frame, QString::fromLatin1(kBoxes[i].name), kBoxes[i].twips);
        boxes_[i]->setText(QString::fromLatin1(kBoxes[i].text));
    }
    auto value = [frame](const char* name, const char* text, const QRect& r) {
        QLabel* l = addLabel(frame, QString::fromLatin1(name), QString::fromLatin1(text), r);
        l->setFrameShape(QFrame::Box);
        return l;
    };
    // These three labels start with placeholder text that the first tick replaces.
    speed1_ = value("Label2(4)", "Speed", {1320, 1560, 1440, 345});
    speed2_ = value("Label3(4)", "Speed", {2880, 1560, 1440, 345});
    time_ = value("Label4(3)", "Elasticity", {6240, 1560, 1440, 345});

    QPushButton* go =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("START"), QRect(9720, 3480, 2160, 600));
    connect(go, &QPushButton::clicked, this, &MomentumForm::start);
    setDefaultButton(go);
    connect(addButton(this, QStringLiteral("Command2"), QStringLiteral("&EXIT"), QRect(9720, 4440, 2160, 600)),
            &QPushButton::clicked, this, &Form::goBack);
    timer_ = new Timer(this, QStringLiteral("Timer1"), 10, false);
    connect(timer_, &Timer::tick, this, &MomentumForm::tick);
}

void MomentumForm::start()
{
    QString texts[6];
    for (int i = 0; i < 6; ++i) texts[i] = boxes_[i]->text();
    const mech::MomentumRead read = mech::readMomentum(texts);
    // A refused read stops a run still ticking before tellChecked reports it; when tellChecked
    // returns false, nothing else changes.
    if (read.refused()) timer_->setEnabled(false);
    if (!tellChecked(this, read)) return;
    run_.start(read.value);
    // From here on paintEvent draws the balls; update shows them at their start places.
    running_ = true;
    timer_->setEnabled(true);
    update();
}

void MomentumForm::tick()
{
    const bool moving = run_.step();
    speed1_->setText(generalNumber(run_.v1));
    speed2_->setText(generalNumber(run_.v2));
    time_->setText(generalNumber(run_.t));
    update();
    // The labels are written before this, so the last step's values stay on view.
    if (!moving) timer_->setEnabled(false);
}

void MomentumForm::paintEvent(QPaintEvent*)
{
    if (!running_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    // Both balls sit on one line, 70 above the middle of the design height; run_'s places and
    // radii are used directly as painter coordinates.
    const double y = designSize().height() / 2.0 - 70;
    const QRectF picture(QPointF(0, 0), designSize());
    for (const auto& [x, r] : {std::pair(run_.x1, run_.r1), std::pair(run_.x2, run_.r2)}) {
        // A ball far out of the picture (a run goes on after they leave) is not drawn.
        const double drawn = std::min(r, kMaxDrawnRadius);
        const QRectF ball(x - drawn, y - drawn, 2 * drawn, 2 * drawn);
        if (ball.intersects(picture)) p.drawEllipse(ball);
    }
}

TZ_REGISTER_FORM("Form1", MomentumForm, "sci", true)

}   // namespace tz

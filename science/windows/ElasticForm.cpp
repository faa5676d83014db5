/*
 * Simulates two blocks colliding on a track, one step of a mech::ElasticRun per timer tick, and
 * shows it as sliding block buttons, velocity boxes and a graph of both places over time.
 * placeBlock sets a block's button and its side and left edge in run_ together, so widgets and
 * model start alike. go checks and locks the inputs and starts the timer, pass steps and redraws,
 * and stop and finish unlock everything. While stopFlag_ is set, the next tick ends the run
 * instead of stepping.
 */
#include "science/windows/ElasticForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ClassicControls.h"
#include "common/Controls.h"
#include "common/Dialogs.h"
#include "common/DrawingSurface.h"
#include "common/NumberText.h"
#include "common/Shapes.h"
#include "common/Sound.h"
#include "common/Timer.h"
#include "common/Units.h"

namespace tz {
namespace mech = science::mech;
namespace {

// Track rectangle in twips; the constructor copies its ends into run_, so the blocks move between
// 120 and 7680.
constexpr int kTrackX = 120;
constexpr int kTrackY = 120;
constexpr int kTrackW = 7560;
constexpr int kTrackH = 1500;

}   // namespace

ElasticForm::ElasticForm()
{
    setWindowTitle(QStringLiteral("Elastic Collision"));
    setDialogFrame();
    setFixedTwipSize(7860, 5835);

    auto* track = new ShapeControl(this, QStringLiteral("BG"), ShapeControl::Kind::Rectangle,
                                   QRect(kTrackX, kTrackY, kTrackW, kTrackH));
    track->setFill(QColor(128, 128, 128), Qt::DiagCrossPattern);
    track->setBorder(Qt::black, 1);
    track_ = track;
    const QColor kBlockColours[2] = {QColor(128, 128, 255), QColor(255, 128, 128)};
    for (int i = 0; i < 2; ++i) {
        blocks_[i] = addButton(this, QStringLiteral("Obj%1").arg(i + 1), QString::number(i + 1), QRect(0, 0, 615, 615));
        blocks_[i]->setEnabled(false);
        setFillColor(blocks_[i], kBlockColours[i]);
        blocks_[i]->setStyleSheet(QStringLiteral("background-color: %1; color: black; border: 1px solid black;")
                                      .arg(kBlockColours[i].name()));

        QGroupBox* frame = addFrame(this, QStringLiteral("Frame%1").arg(i + 2),
                                    QStringLiteral("Object # %1").arg(i + 1), QRect(120, 1740 + 1260 * i, 2640, 1140));
        addLabel(frame, QStringLiteral("lblSize%1").arg(i + 1), QStringLiteral("Size :"), QRect(120, 330, 780, 255));
        sizes_[i] = addScrollBar(frame, QStringLiteral("Obj%1Size").arg(i + 1), Qt::Horizontal,
                                 QRect(960, 330, 1560, 255), {0, 10, 0, 1, 2});
        // A size change puts that block back at its start; the bars are disabled while running, so
        // this only happens between runs.
        connect(sizes_[i], &ScrollBar::change, this, [this, i] { placeBlock(i); });
        addLabel(frame, QStringLiteral("lblVelocity%1").arg(i + 1), QStringLiteral("Velocity:"),
                 QRect(120, 750, 780, 255));
        speeds_[i] = addTextBox(frame, QStringLiteral("Obj%1Speed").arg(i + 1), QRect(960, 705, 1020, 330));
        speeds_[i]->setText(i == 0 ? QStringLiteral("4.000") : QStringLiteral("-4.000"));
        addLabel(frame, QStringLiteral("lblUnit%1").arg(i + 1), QStringLiteral("m/s"), QRect(2040, 750, 480, 255));
    }

    graph_ = new DrawingSurface(this, QStringLiteral("ObjGraph"), Qt::white);
    graph_->setGeometry(twipRect(2880, 1740, 4320, 2400));
    addLabel(this, QStringLiteral("lblSlow"), QStringLiteral("  -"), QRect(7260, 1740, 480, 240));
    // Its value sets how far the graph's time axis moves each pass (value / 20); see pass.
    scale_ =
        addScrollBar(this, QStringLiteral("VScale"), Qt::Vertical, QRect(7320, 1980, 255, 1920), {1, 200, 5, 1, 5});
    addLabel(this, QStringLiteral("lblFast"), QStringLiteral(" +"), QRect(7260, 3900, 480, 240));

    stopAfter_ = addCheckBox(this, QStringLiteral("ChkStop"), QStringLiteral("Stop movements after collision"),
                             QRect(120, 4320, 3600, 300));
    sound_ = addCheckBox(this, QStringLiteral("ChkSound"), QStringLiteral("Enable Sound"), QRect(120, 4680, 3600, 300));

    go_ = addButton(this, QStringLiteral("CmdGo"), QStringLiteral("&Go"), QRect(3840, 4380, 1200, 420));
    stop_ = addButton(this, QStringLiteral("CmdStop"), QStringLiteral("&Stop"), QRect(5100, 4380, 1200, 420));
    exit_ = addButton(this, QStringLiteral("CmdExit"), QStringLiteral("&Exit"), QRect(6360, 4380, 1200, 420));
    connect(go_, &QPushButton::clicked, this, &ElasticForm::go);
    connect(stop_, &QPushButton::clicked, this, &ElasticForm::stop);
    connect(exit_, &QPushButton::clicked, this, &Form::goBack);
    setCancelButton(exit_);
    setDefaultButton(go_);

    timer_ = new Timer(this, QStringLiteral("tmrPass"), 1, false);
    connect(timer_, &Timer::tick, this, &ElasticForm::pass);
    run_.trackLeft = kTrackX;
    run_.trackRight = kTrackX + kTrackW;
}

void ElasticForm::load()
{
    stopFlag_ = true;
    placeBlock(0);
    placeBlock(1);
    graph_->clear();
}

void ElasticForm::unload()
{
    stopFlag_ = true;
    timer_->setEnabled(false);
    Form::unload();
}

void ElasticForm::placeBlock(int which)
{
    const int size = sizes_[which]->value();
    const int side = mech::blockSide(size);
    // Block 1's start depends on its size, while block 2 always starts at one left edge; both
    // values go into run_ as well as onto the button.
    const int left = which == 0 ? mech::block1Left(size) : mech::kBlock2Left;
    (which == 0 ? run_.side1 : run_.side2) = side;
    (which == 0 ? run_.left1 : run_.left2) = left;
    // Centred in the track: a side of 615 gives a top of 120 + (1500 - 615) / 2 = 562 with integer
    // division.
    blocks_[which]->setGeometry(twipRect(left, kTrackY + (kTrackH - side) / 2, side, side));
}

void ElasticForm::go()
{
    double speeds[2];
    for (int i = 0; i < 2; ++i) {
        speeds[i] = leadingNumber(speeds_[i]->text());
        // The track is 7560 twips long; a block jumping further per pass would pass
        // through the other or leave the track.
        if (!(std::abs(speeds[i]) <= mech::kMaxSpeed)) {
            // A NaN also fails the <= test and lands here; nothing has been changed yet when this
            // returns.
            msgBox(QStringLiteral("Please enter a velocity between -1000 and 1000."), Buttons::OK, Icon::Exclamation,
                   QStringLiteral("Elastic Collision"));
            return;
        }
    }
    for (int i = 0; i < 2; ++i) {
        sizes_[i]->setEnabled(false);
        speeds_[i]->setEnabled(false);
        // Kept for finish, which puts them back in the boxes that pass overwrites with the current
        // speeds.
        startSpeeds_[i] = speeds[i];
    }
    go_->setEnabled(false);
    exit_->setEnabled(false);
    stop_->setFocus();
    placeBlock(0);
    placeBlock(1);
    run_.v1 = speeds[0];
    run_.v2 = speeds[1];
    // Cleared before the timer starts, or the first pass would call finish at once.
    stopFlag_ = false;
    graph_->clear();
    lastScale_ = scale_->value();
    graphTime_ = 0;
    timer_->setEnabled(true);
}

void ElasticForm::stop()
{
    // Read before the flag is set, so Stop while idle skips finish and leaves the typed velocities
    // in the boxes.
    const bool wasRunning = !stopFlag_;
    stopFlag_ = true;
    placeBlock(0);
    placeBlock(1);
    if (wasRunning) finish();
}

void ElasticForm::pass()
{
    // load sets the flag without turning the timer off; the next tick then ends the run here.
    if (stopFlag_) return finish();
    const mech::ElasticRun::Pass result = run_.step();
    if (sound_->isChecked())
        for (int i = 0; i < result.beeps; ++i) beep();
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = blocks_[i];
        const double left = i == 0 ? run_.left1 : run_.left2;
        b->move(twips(int(std::lround(left))), b->y());
        speeds_[i]->setText(format(i == 0 ? run_.v1 : run_.v2, QStringLiteral("0.000")));
    }
    // Moving the scale bar mid-run restarts the graph with the new time step.
    if (scale_->value() != lastScale_) {
        graph_->clear();
        graphTime_ = 0;
        lastScale_ = scale_->value();
    }
    // At scale 5 each pass adds 0.25; when the time reaches the graph's width, the graph is
    // cleared and starts again at the left.
    graphTime_ += scale_->value() / 20.0;
    const double graphWidth = graph_->scaleWidth();
    if (graphTime_ >= graphWidth) {
        graph_->clear();
        graphTime_ = 0;
    }
    plot(graphTime_);
    if (result.collided && stopAfter_->isChecked()) {
        // No passes while the question is open.
        timer_->setEnabled(false);
        const Answer answer = msgBox(QStringLiteral("Do you want to continue"), Buttons::YesNo, Icon::Question,
                                     QStringLiteral("Collisioin occured"));
        // Yes resumes only if nothing set stopFlag_ while the box was open; No calls stop, which
        // runs finish because the run was still going.
        if (answer == Answer::No)
            stop();
        else if (!stopFlag_)
            timer_->setEnabled(true);
    }
}

void ElasticForm::plot(double time)
{
    // The graph keeps its twip scale: time across, the blocks' places down.
    const double height = graph_->scaleHeight();
    // Block 1 is plotted by its right edge and block 2 by its left edge, both measured from the
    // track's left end and scaled from 7560 to the graph's height, so the dots meet when the
    // blocks touch: a left edge at 3900 with height 2400 gives 3780 * 2400 / 7560 = 1200.
    graph_->point(time, (run_.left1 + run_.side1 - run_.trackLeft) * height / kTrackW, QColor(0, 0, 255));
    graph_->point(time, (run_.left2 - run_.trackLeft) * height / kTrackW, QColor(255, 0, 0));
}

void ElasticForm::finish()
{
    timer_->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        // The start speeds return to the boxes, so pressing Go again repeats the same run.
        speeds_[i]->setText(generalNumber(startSpeeds_[i]));
        sizes_[i]->setEnabled(true);
        speeds_[i]->setEnabled(true);
    }
    go_->setEnabled(true);
    exit_->setEnabled(true);
    go_->setFocus();
}

TZ_REGISTER_FORM("frmElas", ElasticForm, "sci", true)

}   // namespace tz

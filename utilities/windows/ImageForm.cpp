/*
 * A picture browser pairs a drive list, a folder list and an image-filtered file list with a
 * PreviewBox that paints the decoded picture. Picking a file builds its path, shows it in label1_
 * and, while "Preview Image" is checked, sends a PreviewRequest to PreviewLoader. PreviewLoader
 * answers through previewDecoded. previewPath_ holds the path to preview, and a box resize or a
 * stretch toggle asks again for that same path. A one-second timer keeps the clock label current.
 */
#include "utilities/windows/ImageForm.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>

#include "common/ClassicControls.h"
#include "common/Clock.h"
#include "common/Controls.h"
#include "common/DateText.h"
#include "common/Dialogs.h"
#include "common/FileLists.h"
#include "common/Timer.h"
#include "common/Units.h"
#include "utilities/windows/PreviewLoader.h"

namespace tz {

void PreviewBox::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void PreviewBox::setStretch(bool on)
{
    stretch_ = on;
    update();
}

// Takes the 1-pixel frame off each side, then scales to device pixels: a 200×100 box at ratio 2
// gives 198×98, then 396×196.
QSize PreviewBox::area() const { return (QSizeF(rect().adjusted(1, 1, -1, -1).size()) * devicePixelRatioF()).toSize(); }

void PreviewBox::resizeEvent(QResizeEvent*) { emit resized(); }

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    if (!image_.isNull()) {
        // The clip keeps a picture larger than the box, drawn at its own size, from painting over
        // the frame.
        p.setClipRect(inside);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (stretch_)
            p.drawImage(inside, image_);
        else
            p.drawImage(inside.topLeft(), image_);
        // Clipping is turned off again so the frame drawn next, on the outer edge, is not cut
        // away.
        p.setClipping(false);
    }
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

ImageForm::ImageForm()
{
    setWindowTitle(QStringLiteral("Zera Ridov Ududav"));
    setDialogFrame();
    setFixedTwipSize(12330, 8280);

    QGroupBox* frame1 =
        addFrame(this, QStringLiteral("Frame1"), QStringLiteral("Select Path of Image"), QRect(120, 120, 3840, 7200));
    drive1_ = new DriveList(frame1, QStringLiteral("Drive1"));
    drive1_->setGeometry(twipRect(120, 330, 3600, 330));
    dir1_ = new FolderList(frame1, QStringLiteral("Dir1"));
    dir1_->setGeometry(twipRect(120, 750, 3600, 2880));
    file1_ =
        new FileList(frame1, QStringLiteral("File1"), QStringLiteral("*.bmp;*.jpg;*.ico;*.cur;*.jpeg;*.png;*.dib"));
    file1_->setGeometry(twipRect(120, 3720, 3600, 2640));
    check1_ =
        addCheckBox(frame1, QStringLiteral("Check1"), QStringLiteral("Preview Image"), QRect(120, 6450, 3600, 300));
    check1_->setChecked(true);
    check2_ = addCheckBox(frame1, QStringLiteral("Check2"), QStringLiteral("Do not Stretch Image"),
                          QRect(120, 6810, 3600, 300));

    QGroupBox* frame2 =
        addFrame(this, QStringLiteral("Frame2"), QStringLiteral("Preview Area"), QRect(4080, 120, 8130, 6750));
    image1_ = new PreviewBox(frame2);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twipRect(97, 270, 7935, 6375));

    label1_ = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Image Path"), QRect(4080, 6990, 8130, 390));
    label1_->setFrameShape(QFrame::Box);
    label1_->setTextFormat(Qt::PlainText);
    label2_ = addLabel(this, QStringLiteral("Label2"), QStringLiteral("Time"), QRect(120, 7500, 3840, 420));
    label2_->setFrameShape(QFrame::Box);
    label2_->setAlignment(Qt::AlignCenter);
    QPushButton* back =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("<< Back"), QRect(10440, 7500, 1770, 480));

    auto* timer = new Timer(this, QStringLiteral("Timer1"), 1000);
    connect(timer, &Timer::tick, this, [this] { label2_->setText(longTime(timeOfDay())); });
    connect(drive1_, &DriveList::driveChosen, this, &ImageForm::driveChosen);
    connect(dir1_, &FolderList::pathChanged, file1_, &FileList::setFolder);
    loader_ = new PreviewLoader(this);
    connect(loader_, &PreviewLoader::decoded, this, &ImageForm::previewDecoded);
    connect(file1_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // A mouse button held down means this change came from a press, so the item is remembered;
        // keys and type-ahead leave it null. Trace: a press on a new item shows it here, then
        // itemClicked receives that same item and shows nothing.
        pressedItem_ = item && QGuiApplication::mouseButtons() != Qt::NoButton ? item : nullptr;
        if (!item) return;
        fileChosen(item->text());
    });
    // A click on the file that is already current shows it again; the press that made
    // it current has shown it already.
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item != std::exchange(pressedItem_, nullptr)) fileChosen(item->text());
    });
    // Stretching goes on with each click, and off again while the box is checked.
    connect(check2_, &QCheckBox::clicked, this, [this] {
        image1_->setStretch(true);
        if (check2_->isChecked()) image1_->setStretch(false);
        // false marks the request as not chosen, so a picture that fails to decode after a toggle
        // raises no message box.
        requestPreview(false);
    });
    // The area sent with each request depends on the box size, so a resize decodes the picture
    // again to fit.
    connect(image1_, &PreviewBox::resized, this, [this] { requestPreview(false); });
    connect(back, &QPushButton::clicked, this, &Form::goBack);
}

void ImageForm::load()
{
    setWindowTitle(QStringLiteral("Zera Ridov Ududav") + QStringLiteral(" : Today is ") +
                   formatDate(today(), QStringLiteral("dd mmmm yyyy")));
    // The user's pictures folder (XDG), else home, else the root folder.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Each open is tried only if the one before it failed.
    if (!dir1_->open(pictures) && !dir1_->open(QDir::homePath())) dir1_->open(QDir::rootPath());
    // Moves the drive list to the drive of whichever folder actually opened.
    drive1_->selectDriveOf(dir1_->path());
    label2_->setText(longTime(timeOfDay()));
}

void ImageForm::driveChosen(const QString& root)
{
    // If the chosen drive's root cannot be opened, the drive list goes back to the drive of the
    // folder still shown.
    if (!dir1_->open(root)) drive1_->selectDriveOf(dir1_->path());
}

void ImageForm::fileChosen(const QString& name)
{
    const QString path = files::joinPath(dir1_->path(), name);
    label1_->setText(path);
    // With preview off, the path label still changes but any pending decode is cancelled and
    // previewPath_ keeps the earlier picture.
    if (!check1_->isChecked()) {
        loader_->cancel();
        return;
    }
    previewPath_ = path;
    requestPreview(true);
}

void ImageForm::requestPreview(bool chosen)
{
    // Empty until a file has been chosen with preview on, so early resizes and toggles send
    // nothing.
    if (previewPath_.isEmpty()) return;
    // The request carries the box's device-pixel area, its ratio and the stretch mode, so the
    // picture is decoded for exactly what will be painted.
    loader_->request({previewPath_, image1_->area(), image1_->devicePixelRatioF(), image1_->stretch(), chosen});
}

void ImageForm::previewDecoded(const PreviewRequest& request, const QImage& image)
{
    image1_->setImage(image);
    // Only a request made by choosing a file reports a failure; repeats from resizes or toggles
    // just clear the picture.
    if (image.isNull() && request.chosen)
        msgBox(QStringLiteral("The file ") + request.path + QStringLiteral(" cannot be shown as a picture."),
               Buttons::OK, Icon::Exclamation);
}

TZ_REGISTER_FORM("frmImage", ImageForm, "Login", false)

}   // namespace tz

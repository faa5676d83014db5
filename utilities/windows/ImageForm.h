#pragma once
#include "common/Form.h"

#include <QImage>

class QCheckBox;
class QLabel;

namespace tz {

class DriveList;
class FileList;
class FolderList;

// The preview picture: stretched to fill its area, or at its own size from the
// top-left corner, cut off at the edges.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setStretch(bool on);
    bool stretch() const { return stretch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    bool stretch_ = true;
};

// `frmImage`: browses the disks for pictures and previews the chosen one.
class ImageForm : public Form {
    Q_OBJECT
public:
    ImageForm();
    void load() override;

private:
    void fileClicked(const QString& name);
    void driveChosen(const QString& root);

    DriveList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    PreviewBox* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
};

}   // namespace tz

#pragma once
#include "common/Form.h"

#include <QImage>

class QCheckBox;
class QLabel;
class QListWidgetItem;

namespace tz {

class DriveList;
class FileList;
class FolderList;
class PreviewLoader;
struct PreviewRequest;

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
    // The area the picture fills, in device pixels.
    QSize area() const;

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    bool stretch_ = true;
};

// `frmImage`: browses the disks for pictures and previews the chosen one, whatever
// chose it (a click, the arrow keys, type-ahead). The picture decodes on another thread,
// so the window stays live meanwhile, and only the newest choice is shown.
class ImageForm : public Form {
    Q_OBJECT
public:
    ImageForm();
    void load() override;
    // For tests and benchmarks: the preview's decoding.
    PreviewLoader* loader() const { return loader_; }

private:
    void fileChosen(const QString& name);
    void requestPreview(bool chosen);
    void previewDecoded(const PreviewRequest& request, const QImage& image);
    void driveChosen(const QString& root);

    DriveList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    PreviewBox* image1_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    PreviewLoader* loader_ = nullptr;
    QString previewPath_;                      // the picture the preview shows or is about to
    QListWidgetItem* pressedItem_ = nullptr;   // made current by the mouse press now under way
};

}   // namespace tz

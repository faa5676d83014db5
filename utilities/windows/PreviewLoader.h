#pragma once
// Pictures for the image viewer's preview, decoded off the interface thread at the size
// they are shown, one at a time: a choice made while one decodes waits, a newer choice
// replaces it, and a decode that a newer choice overtook is dropped unseen.
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <optional>

namespace tz {

struct PreviewRequest {
    QString path;
    QSize area;            // the preview area in device pixels
    double ratio = 1;      // device pixels per window pixel
    bool stretch = true;   // fill the area, else the picture's own size from its top-left corner
    bool chosen = true;    // a new choice, not the same picture drawn again
};

// Decodes only what the preview shows: a stretched picture at the area's size (a JPEG
// decodes straight at a fraction of its size), an unstretched one cut to the area. A
// null image when the file is no picture.
QImage decodePreview(const PreviewRequest& request);

class PreviewLoader : public QObject {
    Q_OBJECT
public:
    explicit PreviewLoader(QObject* parent);
    void request(PreviewRequest request);
    // Whatever is decoding or waiting is dropped.
    void cancel();
    // A picture is on its way (or a dropped one still decoding).
    bool busy() const { return busy_; }

signals:
    void decoded(const tz::PreviewRequest& request, const QImage& image);

private:
    void start(const PreviewRequest& request);
    void finished();

    QFutureWatcher<QImage> watcher_;
    PreviewRequest running_;
    std::optional<PreviewRequest> waiting_;
    bool dropRunning_ = false;
    bool busy_ = false;
};

}   // namespace tz

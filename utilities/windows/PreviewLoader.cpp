#include "utilities/windows/PreviewLoader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include "common/BackgroundWork.h"

namespace tz {

QImage decodePreview(const PreviewRequest& request)
{
    // A pipe or device gives its bytes once, while finding the format may read a file
    // again: such a file is read whole first, an ordinary one straight from the disk.
    QFile file(request.path);
    QBuffer bytes;
    const bool onDisk = QFileInfo(request.path).isFile();
    if (!onDisk) {
        if (!file.open(QIODevice::ReadOnly)) return {};
        bytes.setData(file.readAll());
        bytes.open(QIODevice::ReadOnly);
    }
    QImageReader reader;
    if (onDisk)
        reader.setFileName(request.path);
    else
        reader.setDevice(&bytes);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (full.isValid() && !request.area.isEmpty()) {
        if (request.stretch) {
            reader.setScaledSize(turned ? request.area.transposed() : request.area);
        } else if (!turned) {
            // Unstretched, a picture pixel is a window pixel.
            const QSize shown = (QSizeF(request.area) / request.ratio).toSize();
            reader.setClipRect(QRect({0, 0}, full.boundedTo(shown)));
        }
    }
    return reader.read();
}

PreviewLoader::PreviewLoader(QObject* parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PreviewLoader::finished);
}

void PreviewLoader::request(PreviewRequest request)
{
    if (!busy_) {
        start(request);
        return;
    }
    // Drawing again the picture still on its way keeps it a new choice.
    if (const PreviewRequest* pending = waiting_ ? &*waiting_ : dropRunning_ ? nullptr : &running_)
        if (pending->path == request.path) request.chosen = request.chosen || pending->chosen;
    waiting_ = request;
    dropRunning_ = true;
}

void PreviewLoader::cancel()
{
    waiting_.reset();
    dropRunning_ = true;
}

void PreviewLoader::start(const PreviewRequest& request)
{
    running_ = request;
    dropRunning_ = false;
    busy_ = true;
    watcher_.setFuture(QtConcurrent::run(&tz::backgroundPool(), decodePreview, request));
}

void PreviewLoader::finished()
{
    const PreviewRequest done = running_;
    const bool dropped = dropRunning_;
    const QImage image = watcher_.result();
    if (waiting_) {
        start(*std::exchange(waiting_, std::nullopt));
    } else {
        busy_ = false;
    }
    if (!dropped) emit decoded(done, image);
}

}   // namespace tz

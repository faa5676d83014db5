#pragma once
// The file search: depth-first from a start folder, the subfolders of each folder from
// the last listed to the first, a folder's own files after all of its subfolders.
// It runs in steps so that a window can let events run between them; a cancel
// stops the descent while the folders still open add their files on the way back.
#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

#include "common/FileOperations.h"

namespace tz::files {

class FileSearch {
public:
    FileSearch(const QString& startFolder, const QString& pattern, qsizetype capacity);

    // Works until `until` passes or the search ends, appending found paths to `found`
    // in order. False once the search has ended.
    bool step(QStringList& found, std::chrono::steady_clock::time_point until);
    // One unit of work: entering one folder or adding one folder's files.
    bool stepOnce(QStringList& found);
    // Runs to the end.
    QStringList runAll();
    // Seen at the next folder the search would enter.
    void cancel() { cancelled_ = true; }

    bool finished() const { return frames_.empty(); }
    // The results reached the capacity; nothing more was added.
    bool listFull() const { return listFull_; }
    qsizetype count() const { return count_; }

private:
    // A folder on the way down, read once: its subfolders and its matching files.
    struct Frame {
        std::string path;
        std::vector<std::string> subfolders;
        std::vector<std::string> files;
        size_t k = 0;   // subfolders not yet searched: indexes 0 .. k-1
    };
    void enter(std::string path);
    void addFiles(Frame& frame, QStringList& found);

    std::vector<Frame> frames_;
    Pattern pattern_;
    qsizetype capacity_;
    qsizetype count_ = 0;
    bool cancelled_ = false;
    bool stopped_ = false;
    bool listFull_ = false;
};

}   // namespace tz::files

#pragma once
// Drive, folder and file lists shared by the explorer, the search and the image viewer.
// Drives are the places a user knows (root, home, disks; see Volumes.h); the folder list shows the open folder's
// ancestors and its subfolders, and its highlighted entry may differ from the open
// folder until it is opened.
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStringList>
#include <chrono>
#include <future>

#include "common/FileOperations.h"

namespace tz {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    DriveList(QWidget* parent, const QString& name);
    QString drive() const;
    // Selects the file system that holds PATH, without signalling a choice.
    void selectDriveOf(const QString& path);

signals:
    void driveChosen(const QString& root);
};

class FolderList : public QListWidget {
    Q_OBJECT
    // What code and scenarios set as the list's path, as the old control allowed.
    Q_PROPERTY(QString text READ path WRITE openPath)
public:
    FolderList(QWidget* parent, const QString& name);
    QString path() const { return path_; }
    QString highlighted() const;
    // Opens a folder; false (nothing changes) when it cannot be read.
    bool open(const QString& folder);
    void openPath(const QString& folder) { open(folder); }
    void openHighlighted();
    // Highlights the entry of FOLDER (an ancestor or subfolder shown); false when none is.
    bool highlight(const QString& folder);
    // Reads the open folder again; when it has gone, the nearest folder above it.
    void refresh();
    const QStringList& subfolders() const { return subfolders_; }
    // Type-ahead matches the folders' names, not the indentation that shows their depth.
    void keyboardSearch(const QString& search) override;

signals:
    void pathChanged(const QString& path);
    void mouseMoved();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString path_;
    QStringList subfolders_;
    int generation_ = 0;
    QElapsedTimer typed_;
    QString typedText_;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    FileList(QWidget* parent, const QString& name, const QString& pattern);
    void setFolder(const QString& folder);
    void setPattern(const QString& pattern);
    QString folder() const { return folder_; }
    QString pattern() const { return pattern_; }
    void refresh();
    const QStringList& names() const { return names_; }

private:
    QString folder_;
    QString pattern_;
    QStringList names_;
    int generation_ = 0;
};

// Lets pending window events run, as long loops do between their steps.
void letEventsRun();

// Runs WORK on a thread of its own and lets window events run until it is done, so
// that reading a folder of a hundred thousand names never stalls the window.
template <class Work>
auto whileEventsRun(Work work) -> decltype(work())
{
    auto result = std::async(std::launch::async, std::move(work));
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) letEventsRun();
    return result.get();
}

}   // namespace tz

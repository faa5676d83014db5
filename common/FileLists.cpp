/*
 * Implements a drive picker, a folder list and a file list over the files helpers. DriveList fills
 * itself once from the user's drives and can quietly select the one that holds a path.
 * FolderList::open reads subfolders on a worker thread while events run, then rebuilds its rows:
 * the chain of ancestors from the root, indented by depth, followed by the subfolders, each row
 * keeping its full path in Qt::UserRole. FileList reads matching names the same way. Both lists
 * count their reads in generation_, so a read that ends after a newer one began is dropped.
 */
#include "common/FileLists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

#include "common/Volumes.h"

namespace tz {
namespace {

// Gives an absolute path with "." and ".." resolved and no trailing slash, so "/home/a/../b/"
// becomes "/home/b"; an empty result becomes "/".
QString cleanFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return clean.isEmpty() ? QStringLiteral("/") : clean;
}

}   // namespace

void letEventsRun() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

DriveList::DriveList(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    // Each item shows the drive's label and stores its root as item data, which drive() and
    // selectDriveOf read.
    for (const files::Drive& d : files::userDrives(files::mountedFileSystems(), QDir::homePath()))
        addItem(d.label, d.root);
    // activated fires only on a user's choice, so index changes made in code never emit
    // driveChosen.
    connect(this, &QComboBox::activated, this, [this](int index) { emit driveChosen(itemData(index).toString()); });
}

QString DriveList::drive() const { return currentData().toString(); }

// The longest root that holds the path wins. For "/home/u/x", with roots "/" and "/home/u", the
// second wins (length 7 against 1). The appended '/' keeps "/home/u2" from matching "/home/u".
// When no root holds the path, the selection is left unchanged.
void DriveList::selectDriveOf(const QString& path)
{
    const QString clean = cleanFolder(path);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        const bool holds = root == QLatin1String("/") || clean == root || clean.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(best);
    }
}

FolderList::FolderList(QWidget* parent, const QString& name) : QListWidget(parent)
{
    setObjectName(name);
    // Move events then arrive even with no button pressed, and each one is forwarded as
    // mouseMoved.
    setMouseTracking(true);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { open(item->data(Qt::UserRole).toString()); });
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    QListWidget::keyPressEvent(event);
    // Enter opened the folder; the window's default button must not act on it as well.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) event->accept();
}

QString FolderList::highlighted() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(Qt::UserRole).toString() : path_;
}

// Folders that are missing or unreadable are rejected before any state changes.
bool FolderList::open(const QString& folder)
{
    const QString clean = cleanFolder(folder);
    if (!files::isFolder(clean) || !QFileInfo(clean).isReadable()) return false;
    // Events run during the read and may start another open, which raises generation_. The older
    // call then returns false and leaves the newer result in place.
    const int generation = ++generation_;
    QStringList subfolders = whileEventsRun([clean] { return files::listSubfolders(clean); });
    if (generation != generation_) return false;   // a newer open took over meanwhile
    path_ = clean;
    subfolders_ = std::move(subfolders);
    clear();
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QStringList chain;
    // Climbs by QFileInfo::path until "/", prepending each step, so "/a/b" yields "/", "/a",
    // "/a/b".
    for (QString p = clean;; p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (p == QLatin1String("/")) break;
    }
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& p : chain) {
        const QString text = p == QLatin1String("/") ? p : QFileInfo(p).fileName();
        // Two spaces per level; the subfolders of "/a/b" come after three ancestor rows and get
        // six spaces.
        auto* item = new QListWidgetItem(opened, QString(depth * 2, QLatin1Char(' ')) + text, this);
        item->setData(Qt::UserRole, p);
        current = item;
        ++depth;
    }
    for (const QString& s : subfolders_) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + s, this);
        item->setData(Qt::UserRole, files::joinPath(clean, s));
    }
    // The highlight starts on the open folder's row, the last one in the chain.
    setCurrentItem(current);
    emit pathChanged(path_);
    return true;
}

void FolderList::openHighlighted()
{
    const QString h = highlighted();
    // Nothing is read again when the highlight is already on the open folder.
    if (h != path_) open(h);
}

bool FolderList::highlight(const QString& folder)
{
    // The stored paths are clean, so "/a/b/" still finds the row of "/a/b".
    const QString clean = cleanFolder(folder);
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(Qt::UserRole).toString() == clean) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void FolderList::refresh()
{
    // With nothing open, the search starts at the process's current directory. It climbs parent by
    // parent until a folder opens, and stops at "/" even if that fails too.
    QString p = path_.isEmpty() ? QDir::currentPath() : path_;
    while (!open(p) && p != QLatin1String("/")) p = QFileInfo(p).path();
}

void FolderList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // A popup menu over the list works on the highlighted entry; it must stay so.
    if (event->reason() != Qt::PopupFocusReason) openHighlighted();
}

void FolderList::keyboardSearch(const QString& search)
{
    if (search.isEmpty()) return;
    // Letters typed in quick succession spell one name; the same letter again moves on
    // to the next folder that starts with it.
    if (!typed_.isValid() || typed_.elapsed() > QApplication::keyboardInputInterval()) typedText_.clear();
    typed_.start();
    typedText_ += search;
    // A run of one repeated letter, such as "aaa", searches for "a" from the row after the current
    // one, cycling through matches; "ab" searches for "ab" from the current row itself.
    const bool sameLetter = typedText_.count(typedText_.front()) == typedText_.size();
    const QString word = sameLetter ? typedText_.left(1) : typedText_;
    const int from = currentRow() + (sameLetter ? 1 : 0);
    for (int k = 0; k < count(); ++k) {
        // The modulo wraps the search past the end, and max(from, 0) covers a list with no current
        // row (-1). Names come from each row's stored path, so the indentation never takes part,
        // and the root's empty file name never matches.
        const int row = (std::max(from, 0) + k) % count();
        if (QFileInfo(item(row)->data(Qt::UserRole).toString()).fileName().startsWith(word, Qt::CaseInsensitive)) {
            setCurrentRow(row);
            return;
        }
    }
}

void FolderList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    emit mouseMoved();
}

FileList::FileList(QWidget* parent, const QString& name, const QString& pattern)
    : QListWidget(parent), pattern_(pattern)
{
    setObjectName(name);
    setUniformItemSizes(true);
}

void FileList::setFolder(const QString& folder)
{
    folder_ = folder;
    refresh();
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileList::refresh()
{
    // The lambda captures copies of the folder and the pattern, so a change made while the read
    // runs cannot alter it; the newer refresh raises generation_ instead. An empty folder yields
    // an empty list without starting a thread.
    const int generation = ++generation_;
    QStringList names;
    if (!folder_.isEmpty())
        names = whileEventsRun(
            [folder = folder_, pattern = pattern_] { return files::listFiles(folder, files::Pattern(pattern)); });
    if (generation != generation_) return;   // a newer read took over meanwhile
    names_ = std::move(names);
    clear();
    // A hidden list only enumerates; its owner shows the names its own way.
    if (!isHidden()) addItems(names_);
}

}   // namespace tz

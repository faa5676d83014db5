#include "utilities/FileSearch.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

namespace tz::files {
namespace {

bool lessName(const std::string& a, const std::string& b)
{
    const int c = ::strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

std::string joined(const std::string& folder, const std::string& name)
{
    std::string out;
    out.reserve(folder.size() + name.size() + 1);
    out = folder;
    if (out.empty() || out.back() != '/') out += '/';
    out += name;
    return out;
}

// Visible entries of PATH: subfolders (symbolic links to folders are not entered, so a
// link loop cannot hold the search) and the matching files.
void readFolder(const std::string& path, std::vector<std::string>& folders, std::vector<std::string>& files,
                const Pattern& pattern)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return;   // unreadable or vanished: nothing to search here
    const int fd = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
        }
        if (type == DT_DIR) {
            folders.emplace_back(e->d_name);
        } else if (pattern.matches(e->d_name)) {
            if (type == DT_LNK) {
                struct stat st;   // a link to a folder is neither entered nor listed as a file
                if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) continue;
            }
            files.emplace_back(e->d_name);
        }
    }
    ::closedir(dir);
}

}   // namespace

FileSearch::FileSearch(const QString& startFolder, const QString& pattern, qsizetype capacity)
    : pattern_(pattern), capacity_(capacity)
{
    enter(QFile::encodeName(startFolder).toStdString());
}

void FileSearch::enter(std::string path)
{
    Frame f;
    f.path = std::move(path);
    readFolder(f.path, f.subfolders, f.files, pattern_);
    std::sort(f.subfolders.begin(), f.subfolders.end(), lessName);
    f.k = f.subfolders.size();
    frames_.push_back(std::move(f));
}

void FileSearch::addFiles(Frame& frame, QStringList& found)
{
    if (listFull_ || frame.files.empty()) return;
    std::sort(frame.files.begin(), frame.files.end(), lessName);
    // File names are UTF-8 here, as QFile::decodeName reads them: each path is decoded
    // straight into its one string.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(joined(frame.path, {})));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (const std::string& name : frame.files) {
        if (count_ >= capacity_) {
            listFull_ = true;
            return;
        }
        QString path(folder.size() + qsizetype(name.size()), Qt::Uninitialized);
        QChar* end = utf8.appendToBuffer(std::copy(folder.begin(), folder.end(), path.data()), name);
        path.truncate(end - path.constData());
        found << std::move(path);
        ++count_;
    }
}

bool FileSearch::step(QStringList& found, std::chrono::steady_clock::time_point until)
{
    int sinceClockCheck = 0;
    while (stepOnce(found)) {
        if (++sinceClockCheck >= 16) {
            sinceClockCheck = 0;
            if (std::chrono::steady_clock::now() >= until) return true;
        }
    }
    return false;
}

bool FileSearch::stepOnce(QStringList& found)
{
    if (!frames_.empty()) {
        Frame& top = frames_.back();
        if (top.k > 0 && !stopped_ && !listFull_) {
            if (cancelled_) {
                // The cancel is seen on entering the next folder: that folder and the one
                // entering it end without their files; the folders above add theirs.
                stopped_ = true;
                frames_.pop_back();
                return !frames_.empty();
            }
            --top.k;
            enter(joined(top.path, top.subfolders[top.k]));
            return true;
        }
        Frame done = std::move(top);
        frames_.pop_back();
        addFiles(done, found);
    }
    return !frames_.empty();
}

QStringList FileSearch::runAll()
{
    QStringList found;
    while (step(found, std::chrono::steady_clock::time_point::max())) {}
    return found;
}

}   // namespace tz::files

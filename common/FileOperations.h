#pragma once
// File and folder operations of the explorer, the search and the image viewer.
// Nothing here loses data: a copy never replaces its own source, a move deletes the
// source only after the copy was read back, nothing is overwritten unless the caller
// says so. Failures come back as values (an errno number and its description).
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tz::files {

struct Result {
    int number = 0;   // errno value; 0 on success
    QString description;

    bool ok() const { return number == 0; }
    static Result success() { return {}; }
    static Result fromErrno(int number);
    static Result refused(int number, const QString& description) { return {number, description}; }
};

// Folder and name of a path: folder up to and including the last separator, name after it.
struct PathSection {
    QString folder;
    QString name;
};
PathSection pathSection(const QString& path);

// The explorer's form: folder, separator, name, even when the folder is the root
// ("//name", which the file system reads as "/name").
QString explorerPath(const QString& folder, const QString& name);
// The search's and image viewer's form: no separator added after a folder that ends with one.
QString joinPath(const QString& folder, const QString& name);

// One file system object, whatever spelling ("a/../b", "//x", symbolic links) names it.
bool sameFile(const QString& a, const QString& b);
bool sameFolder(const QString& a, const QString& b);
bool exists(const QString& path);
bool isFolder(const QString& path);

// Copies SOURCE to TARGET through a temporary file in the target's folder, checked
// against the source (size; content as well up to verifyContentLimit bytes) before it
// takes the target's name. Refused when both name the same file, or when TARGET
// exists and overwrite is false.
Result copyFile(const QString& source, const QString& target, bool overwrite);
// A verified copy, then the source is deleted. A source that is the target is never touched.
Result moveFile(const QString& source, const QString& target, bool overwrite);
// New name within the same folder; a name with a separator, an empty name or an
// existing target is refused.
Result renameFile(const QString& path, const QString& newName);
Result renameFolder(const QString& path, const QString& newName);
Result createFolder(const QString& path);
// Creates the folder and any missing parents.
Result createFolderPath(const QString& path);
// True for the failures the "already exists/access error" message stands for.
bool isExistsOrAccessError(const Result& result);

inline constexpr qint64 verifyContentLimit = 16 * 1024 * 1024;

// File-name patterns, several separated by ';', matched without regard to case; "*.*"
// matches every name, as it always has. A blank pattern matches every name.
class Pattern {
public:
    explicit Pattern(const QString& text = QStringLiteral("*.*"));
    bool matches(const QString& name) const;
    bool matches(const char* utf8Name) const;

private:
    std::vector<std::string> parts_;
};

// The visible files (no dot files, no folders) of FOLDER that match, sorted by name
// without regard to case. An unreadable folder has none.
QStringList listFiles(const QString& folder, const Pattern& pattern);
// The visible subfolders, sorted the same way.
QStringList listSubfolders(const QString& folder);

// Sorting used by every list: case-blind, then byte order.
bool nameLess(const QString& a, const QString& b);

}   // namespace tz::files

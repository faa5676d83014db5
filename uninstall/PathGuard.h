#pragma once
// Decides which paths an uninstall record may touch. A record is only trusted inside the
// folders an installation writes to: its destination, its program group and the user's
// folders that a setup script can name. Nothing else is ever deleted.
#include "platform/SystemFolders.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kx {

class PathGuard {
public:
    // `installDir` and `programGroupDir` come from the information file; they only become
    // roots when they are safe ones (see the .cpp). `storeFolder` holds the registry's files.
    PathGuard(const QString& installDir, const QString& programGroupDir, const SystemFolders& folders,
              const QString& home, const QString& storeFolder = {});

    // Why a file (or profile file, font, library) record may not be deleted; nothing when it may.
    std::optional<QString> fileRefusal(const QString& path) const;
    // The same for an empty folder to remove: also the folders above a root up to the home folder,
    // since creating the destination creates them.
    std::optional<QString> folderRefusal(const QString& path) const;
    // Why a folder may not be deleted with all its contents.
    std::optional<QString> forceRefusal(const QString& path) const;

    const QStringList& roots() const { return roots_; }
    bool installDirTrusted() const { return installTrusted_; }
    bool programGroupTrusted() const { return groupTrusted_; }

    // Folders never deleted whole: "/", the home folder and those above it, the system's
    // folders and the folders of the user's desktop and of other programs' data.
    bool isProtected(const QString& path) const;

private:
    std::optional<QString> shapeRefusal(const QString& path) const;
    std::optional<QString> linkRefusal(const QString& root, const QString& path) const;
    QString rootOf(const QString& path) const;
    bool isProtectedRoot(const QString& path) const;

    QString home_;
    QString installDir_, programGroupDir_;
    QStringList roots_;
    QStringList userFolders_;   // every folder the system names, protected themselves
    QStringList dataParents_;   // folders whose direct children belong to other programs
    bool installTrusted_ = false;
    bool groupTrusted_ = false;
};

// True when `path` lies strictly below `folder` (both clean absolute paths).
bool isBelow(const QString& path, const QString& folder);
// Without following a final symbolic link.
bool isSymLink(const QString& path);
bool pathPresent(const QString& path);

}   // namespace kx

#pragma once
// The Windows folders that setup texts name, as they stand on Linux: programs under
// ~/.local/opt (/opt for root), menus as freedesktop application folders, the user's
// XDG folders, and system-wide counterparts under /usr/local and /etc/xdg.
#include <QString>

#include <optional>

namespace kx {

enum class SystemFolder {
    ProgramFiles,
    CommonFiles,
    Windows,
    System,
    Temp,
    Fonts,
    MyDocuments,
    SendTo,
    Favorites,
    CommonFavorites,
    Templates,
    AppData,
    LocalSettings,
    Desktop,
    StartMenu,
    ProgramsMenu,
    StartUp,
    CommonDesktop,
    CommonStartMenu,
    CommonProgramsMenu,
    CommonStartUp,
    QuickLaunch,
    LocalAppData,
    CommonAppData,
    CommonMyDocuments,
    CommonTemplates
};

class SystemFolders {
public:
    // What the folders are worked out from; `current()` reads it from the running system.
    struct Environment {
        QString home;
        bool superUser = false;
        QString temp;
        QString desktop;
        QString documents;
        QString templates;
        QString dataHome;     // XDG data home, ~/.local/share
        QString configHome;   // XDG config home, ~/.config
    };

    explicit SystemFolders(Environment env) : env_(std::move(env)) {}
    static SystemFolders current();

    // Nothing when the folder cannot be worked out (no home folder known).
    std::optional<QString> path(SystemFolder folder) const;
    bool superUser() const { return env_.superUser; }

private:
    Environment env_;
};

}   // namespace kx

#pragma once
// The operating-system services the setup reaches beyond files, registry store and
// profiles: processes, the desktop's open action, restart, user and system facts,
// fonts and libraries. `SystemServices` is the real one; tests record instead.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace kx {

enum class WindowMode { Normal, Maximized, Minimized, Hidden };
// "Maximize", "Minimize", "Hide"; anything else opens normally.
WindowMode windowModeFromField(const QString& field);

enum class LibraryRegistration { Registered, Failed, NotLoaded, NoEntryPoint };

class SetupServices {
public:
    virtual ~SetupServices() = default;

    // Bytes available to the user on the file system holding `path` (or its nearest
    // existing parent); 0 when it cannot be read.
    virtual uint64_t freeSpace(const QString& path) = 0;
    // The desktop's "open" action on a file, folder or address.
    virtual bool open(const QString& target, const QString& workingFolder = {}) = 0;
    // Starts a program with a parameter text split as a shell would; with `wait` it
    // returns once the program has ended, or ends it when the setup is told to stop.
    // Hidden: no input and no output shown.
    virtual bool start(const QString& program, const QString& parameters, const QString& workingFolder, WindowMode mode,
                       bool wait) = 0;
    // Asks the desktop session to restart; false when no service answered.
    virtual bool restart() = 0;
    // Process identifiers of running programs started from `executable`.
    virtual QList<qint64> runningInstances(const QString& executable) = 0;
    virtual bool terminate(qint64 pid) = 0;

    virtual QString systemVersion() = 0;
    virtual QString registeredOwner() = 0;
    virtual QString registeredOrganisation() = 0;
    virtual bool administrator() = 0;

    // Copies the font into the user's font folder and refreshes the font cache; the
    // copy's path, or nothing on failure.
    virtual std::optional<QString> installFont(const QString& file, const QString& fontFolder) = 0;
    virtual LibraryRegistration registerLibrary(const QString& file) = 0;
    // After fonts were added or removed in `fontFolder`.
    virtual void refreshFonts(const QString& fontFolder) = 0;
    // Through the desktop's own setting (GNOME, KDE, Xfce); false when none took it.
    virtual bool setWallpaper(const QString& picture) = 0;

    // Lets pending window events run, then waits `ms` milliseconds.
    virtual void pause(int ms) = 0;
};

class SystemServices : public SetupServices {
public:
    uint64_t freeSpace(const QString& path) override;
    bool open(const QString& target, const QString& workingFolder) override;
    bool start(const QString& program, const QString& parameters, const QString& workingFolder, WindowMode mode,
               bool wait) override;
    bool restart() override;
    QList<qint64> runningInstances(const QString& executable) override;
    bool terminate(qint64 pid) override;
    QString systemVersion() override;
    QString registeredOwner() override;
    QString registeredOrganisation() override;
    bool administrator() override;
    std::optional<QString> installFont(const QString& file, const QString& fontFolder) override;
    LibraryRegistration registerLibrary(const QString& file) override;
    void refreshFonts(const QString& fontFolder) override;
    bool setWallpaper(const QString& picture) override;
    void pause(int ms) override;
};

}   // namespace kx

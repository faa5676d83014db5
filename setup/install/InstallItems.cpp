// The installation's steps after the files: shortcuts and their menu folder, registry
// values, INI values, associations, other items, commands and the uninstall key.
#include "Installation.h"
#include "Launcher.h"
#include "MenuFolder.h"
#include "SystemErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace kx {
namespace {

// Script flags are the literal text "Yes"; any other value, including an empty field, counts as
// no.
const QString kYes = QStringLiteral("Yes");
// The registry calls answer only true or false, so every registry and association failure shows
// this one reason.
const QString kDenied = QStringLiteral("Access is denied.");

// Example: "/opt/app/run" gives "/opt/app"; "/run" (cut 0) and a name without any slash (cut -1)
// both give "/".
QString folderOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

}   // namespace

// Each Shortcuts row needs at least eight fields: path, target, description, arguments, working
// folder, icon, icon index and window mode. Launchers that land directly in the program group
// folder are collected, and the menu folder entries for them are written once after the loop.
void Installation::createShortcuts()
{
    const QString groupDir = log_.general().programGroupDir;
    QStringList inGroup;
    QString groupIcon;
    for (const QStringList& f : c_.script.items(ItemSection::Shortcuts)) {
        // Joining every field lets one search find a location placeholder in any of them.
        const QString all = f.join(u'?');
        // Desktop and Quick Launch shortcuts are dropped only when their option was shown and left
        // unchecked; a hidden option still installs them.
        if ((all.contains(QLatin1String("<ProgramGroup>")) && choices_.noProgramGroup) ||
            (all.contains(QLatin1String("<Desktop>")) && choices_.desktopVisible && !choices_.desktopChecked) ||
            (all.contains(QLatin1String("<QuickLaunch>")) && choices_.quickLaunchVisible &&
             !choices_.quickLaunchChecked))
            continue;
        // The cleaned path is what the program group test further down compares, so both sides
        // must be in the same form.
        const QString path = QDir::cleanPath(launcherPath(expand(f[0])));
        Launcher l;
        l.target = expand(f[1]);
        l.description = expand(f[2]);
        l.arguments = expand(f[3]);
        l.workingFolder = expand(f[4]);
        // Example: target "/opt/app/bin/run" with no working folder gives "/opt/app/bin".
        if (l.workingFolder.isEmpty()) l.workingFolder = folderOf(l.target);
        l.icon = expand(f[5]);
        l.iconIndex = f[6].toInt();
        l.mode = windowModeFromField(f[7]);
        // Drops the last extension only: "Run App.desktop" gives "Run App". A name with no dot
        // gives an empty section, and the full file name is used instead.
        l.name = fileNameOf(path).section(u'.', 0, -2);
        if (l.name.isEmpty()) l.name = fileNameOf(path);
        l.categories = QStringLiteral("Utility;");
        c_.host.item(path);

        // A launcher to a file that is not there would only fail when the user clicks it.
        if (QDir::isAbsolutePath(l.target) && !QFileInfo(l.target).isFile()) {
            // Only an absolute target is checked. A relative one passes through unchanged. The
            // failure is reported and the loop moves on, so one bad row does not stop the other
            // shortcuts.
            fail(failureText("Error creating shortcut:", path, reasonText(ENOENT)));
            continue;
        }
        QString failed;
        int error = 0;
        // Folders created here are logged so the uninstaller can remove them.
        if (!createFolders(path, true, failed, error)) {
            fail(failureText("Error creating directory:", failed, reasonText(error)));
            continue;
        }
        if (!writeLauncher(path, l)) {
            // errno is read straight after writeLauncher, before any other call can change it.
            fail(failureText("Error creating shortcut:", path, reasonText(errno)));
            continue;
        }
        // Logs the launcher for removal and adds it to the files that are fingerprinted when the
        // log is saved.
        recordFile(path);
        // An exact folder match: a launcher in a subfolder of the group does not belong to the
        // menu folder.
        if (folderOf(path) == groupDir) {
            inGroup << path;
            // The first grouped launcher with an icon decides the folder's icon.
            if (groupIcon.isEmpty()) groupIcon = l.icon;
        }
        c_.host.pause(200);
    }
    // No menu folder files are written when no launcher reached the group folder.
    if (!inGroup.isEmpty()) createMenuFolder(groupIcon, inGroup);
}

// Writes two files for the group: a .directory entry in desktop-directories next to the menu
// folder, and a .menu merge file under the config folder. For the all-users menu the config folder
// is /etc/xdg; otherwise it is the AppData placeholder.
void Installation::createMenuFolder(const QString& icon, const QStringList& launchers)
{
    const bool allUsers = c_.script.settings().allUsersMenu;
    const QString menu =
        c_.placeholders.value(allUsers ? Placeholder::CommonProgramsMenu : Placeholder::ProgramsMenu, entries_)
            .value_or(QString());
    const QString config = allUsers ? QStringLiteral("/etc/xdg")
                                    : c_.placeholders.value(Placeholder::AppData, entries_).value_or(QString());
    // An unknown menu or config placeholder writes nothing and reports nothing.
    if (menu.isEmpty() || config.isEmpty()) return;
    MenuFolder folder{entries_.programGroup, icon, {}};
    // Each launcher is named by its desktop file id relative to the menu folder, not by its full
    // path.
    for (const QString& l : launchers) folder.desktopIds << desktopFileId(menu, l);
    const QString id = menuFolderId(folder.name);
    // Example: if menu is "/home/u/.local/share/applications", the directory file goes to
    // "/home/u/.local/share/desktop-directories/<id>.directory".
    const std::pair<QString, QString> files[] = {
        {folderOf(menu) + QStringLiteral("/desktop-directories/") + id + QStringLiteral(".directory"),
         menuDirectoryText(folder)},
        {config + QStringLiteral("/menus/applications-merged/") + id + QStringLiteral(".menu"), menuMergeText(folder)},
    };
    // Each file is tried on its own, so a failure on the first still lets the second be written.
    for (const auto& [path, text] : files) {
        QString failed;
        int error = 0;
        if (!createFolders(path, true, failed, error)) {
            fail(failureText("Error creating directory:", failed, reasonText(error)));
        } else if (!writeSmallFile(path, text.toUtf8())) {
            fail(failureText("Error creating shortcut:", path, reasonText(errno)));
        } else {
            recordFile(path);
        }
    }
}

void Installation::writeRegistryValues()
{
    for (const QStringList& f : c_.script.items(ItemSection::Registry)) {
        writeRegistryValue(f);
        c_.host.pause(100);
    }
}

// Fields: root, key, value name, type, data, overwrite flag, record flag. A root name that is not
// recognised falls back to CurrentUser.
void Installation::writeRegistryValue(const QStringList& f)
{
    const RegistryRoot root = rootFromName(f[0]).value_or(RegistryRoot::CurrentUser);
    const QString rootText = rootName(root);
    const QString key = expand(f[1]);
    const QString name = expand(f[2]);
    const QString data = expand(f[4]);
    const bool recordIt = f[6] == kYes;
    // Stays empty when DWORD or BINARY data does not parse. The keys are still created, and a
    // failure is reported only if the value then has to be written.
    std::optional<RegistryValue> value;
    if (f[3] == QLatin1String("STRING")) {
        value = RegistryValue::string(data);
    } else if (f[3] == QLatin1String("DWORD")) {
        if (const auto n = parseDwordData(data)) value = RegistryValue::dword(*n);
    } else if (f[3] == QLatin1String("BINARY")) {
        if (const auto b = parseBinaryData(data)) value = RegistryValue::binary(*b);
    } else {
        // Returns before the host or the store is touched, so an unknown type leaves no trace in
        // the log.
        return;   // a type the setup does not know writes nothing
    }
    c_.host.item(rootText + u'\\' + key);
    // Called before any key is created so that a store file that does not exist yet is logged.
    recordStore(root);

    // The trailing backslash makes the loop visit every prefix, the full key included: "A\B" gives
    // "A" and then "A\B". A leading backslash yields an empty part, which is skipped.
    const QString full = key + u'\\';
    for (qsizetype at = full.indexOf(u'\\'); at >= 0; at = full.indexOf(u'\\', at + 1)) {
        const QString part = full.left(at);
        if (part.isEmpty() || c_.registry.keyExists(root, part)) continue;
        if (!c_.registry.createKey(root, part)) {
            fail(failureText("Error creating registry key:", rootText + u'\\' + key, kDenied));
            return;
        }
        // Only keys this call creates are logged; parents that already existed are left alone at
        // uninstall.
        if (recordIt) log_.addRegistry(RecordKind::RegistryKeys, {rootText, part, {}});
    }
    // An existing value is kept unless the overwrite field is "Yes". A kept value is still
    // recorded below.
    if (!c_.registry.value(root, key, name) || f[5] == kYes) {
        if (!value || !c_.registry.writeValue(root, key, name, *value)) {
            fail(failureText("Error creating registry value:", rootText + u'\\' + key + QStringLiteral("\\: ") + name,
                             kDenied));
            return;
        }
    }
    if (recordIt) log_.addRegistry(RecordKind::RegistryValues, {rootText, key, name});
}

// Fields: file, section, key, value, overwrite flag, record flag.
void Installation::writeIniValues()
{
    for (const QStringList& f : c_.script.items(ItemSection::Ini)) {
        const QString file = QDir::cleanPath(expand(f[0]));
        const QString section = expand(f[1]), key = expand(f[2]), value = expand(f[3]);
        const bool recordIt = f[5] == kYes;
        c_.host.item(file);
        // Checked before load and save, so that a file the save creates can be logged as the
        // installation's own.
        const bool existed = QFileInfo::exists(file);
        ProfileFile ini = ProfileFile::load(file);
        // An existing key is kept unless the overwrite field is "Yes". Nothing is recorded for it.
        if (ini.hasKey(section, key) && f[4] != kYes) {
            c_.host.pause(100);
            continue;
        }
        ini.writeString(section, key, value);
        if (!ini.save(file)) {
            fail(failureText("Error writing INI value:", file + QStringLiteral("\r\n") + key, reasonText(errno)));
        } else {
            // The file itself is recorded only if this row created it. The key is recorded
            // whenever the row asks for it.
            if (!existed && recordIt) recordFile(file);
            if (recordIt) log_.addProfile({file, section, key});
        }
        c_.host.pause(100);
    }
}

// For extension "abc" this writes ".abc" = "abcfile", "abcfile" = the description,
// "abcfile\DefaultIcon" = icon plus index (or program plus ",0") and "abcfile\shell\open\command"
// = "\"program\" \"%1\"", and then the desktop association.
void Installation::createAssociations()
{
    for (const QStringList& f : c_.script.items(ItemSection::Extensions)) {
        const QString ext = f[0];
        const QString program = expand(f[1]), description = expand(f[2]), icon = expand(f[3]);
        // An empty index field becomes 0.
        const QString index = f[4].isEmpty() ? QStringLiteral("0") : f[4];
        const QString type = ext + QStringLiteral("file");
        c_.host.item(u'.' + ext);
        recordStore(RegistryRoot::ClassesRoot);
        const auto set = [this](const QString& key, const QString& v) {
            return c_.registry.writeValue(RegistryRoot::ClassesRoot, key, {}, RegistryValue::string(v));
        };
        // The && chain stops at the first failing write. An empty extension, or one containing
        // '/', is refused before any write, since the extension also ends up in file names.
        const bool ok =
            !ext.isEmpty() && !ext.contains(u'/') && set(u'.' + ext, type) && set(type, description) &&
            set(type + QStringLiteral("\\DefaultIcon"),
                icon.isEmpty() ? program + QStringLiteral(",0") : icon + u',' + index) &&
            set(type + QStringLiteral("\\shell\\open\\command"), u'"' + program + QStringLiteral("\" \"%1\"")) &&
            createAssociation(ext, program, description.isEmpty() ? type : description);
        if (!ok) {
            fail(failureText("Error creating association for:", u'.' + ext, kDenied));
            continue;
        }
        // Only the two top keys are logged, and only after every write has succeeded.
        log_.addRegistry(RecordKind::RegistryKeys, {QStringLiteral("HKEY_CLASSES_ROOT"), u'.' + ext, {}});
        log_.addRegistry(RecordKind::RegistryKeys, {QStringLiteral("HKEY_CLASSES_ROOT"), type, {}});
        c_.host.pause(100);
    }
}

// The desktop's meaning of an association: a MIME type for the extension and a hidden
// launcher of the program as its default handler.
bool Installation::createAssociation(const QString& ext, const QString& program, const QString& description)
{
    // Both placeholders must be known. If either is missing, only the registry part is done and
    // the association still counts as created.
    const QString dataHome = c_.placeholders.value(Placeholder::LocalAppData, entries_).value_or(QString());
    const QString configHome = c_.placeholders.value(Placeholder::AppData, entries_).value_or(QString());
    if (dataHome.isEmpty() || configHome.isEmpty()) return true;
    // Lower case is used in the MIME type and the file names, while the glob keeps the original
    // case: "ABC" gives "application/x-kx-abc" and "*.ABC".
    const QString lower = ext.toLower();
    const QString mime = QStringLiteral("application/x-kx-") + lower;
    const QString xml = dataHome + QStringLiteral("/mime/packages/kx-") + lower + QStringLiteral(".xml");
    const QString desktopId = QStringLiteral("kx-") + lower + QStringLiteral("file.desktop");
    const QString launcher = dataHome + QStringLiteral("/applications/") + desktopId;
    QString failed;
    int error = 0;
    if (!createFolders(xml, true, failed, error) || !createFolders(launcher, true, failed, error)) return false;
    // The description and extension are escaped because they go into XML text and attributes.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                        "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                                        "    <glob pattern=\"*.%3\"/>\n  </mime-type>\n</mime-info>\n")
                             .arg(mime, description.toHtmlEscaped(), ext.toHtmlEscaped());
    Launcher l;
    l.target = program;
    l.workingFolder = folderOf(program);
    l.name = description;
    l.mimeTypes = {mime};
    // Marked hidden: the launcher exists only as the MIME type's handler.
    l.hidden = true;
    if (!writeSmallFile(xml, text.toUtf8()) || !writeLauncher(launcher, l)) return false;
    // Both files are recorded only after both have been written.
    recordFile(xml);
    recordFile(launcher);
    const QString list = configHome + QStringLiteral("/mimeapps.list");
    ProfileFile apps = ProfileFile::load(list);
    // Makes the hidden launcher the default handler for the new MIME type. Any other entries in
    // the list are kept.
    apps.writeString(QStringLiteral("Default Applications"), mime, desktopId);
    // Parent folders of the list are created but not recorded.
    if (!createFolders(list, false, failed, error) || !apps.save(list)) return false;
    // Records only this key, so the uninstaller can remove it from a shared file.
    log_.addProfile({list, QStringLiteral("Default Applications"), mime});
    // Rebuilds the user's MIME database from the package files, including the one just written.
    c_.services.start(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"), {},
                      WindowMode::Hidden, true);
    return true;
}

void Installation::installOthers()
{
    // Fields: kind and file. The file must already exist, for example after the file step has
    // installed it.
    for (const QStringList& f : c_.script.items(ItemSection::Others)) {
        const QString file = QDir::cleanPath(expand(f[1]));
        c_.host.item(file);
        if (!QFileInfo(file).isFile()) {
            fail(QStringLiteral("File not found:\r\n") + file);
            continue;
        }
        installOther(f[0], file);
        c_.host.pause(100);
    }
}

// Kinds that are not handled below do nothing and report nothing.
void Installation::installOther(const QString& kind, const QString& file)
{
    if (kind == QLatin1String("Font")) {
        c_.host.status(lang("Install", 7));
        const QString fonts = c_.placeholders.value(Placeholder::FontsDir, entries_).value_or(QString());
        // An unknown fonts folder is treated like a failed install.
        const auto copy = fonts.isEmpty() ? std::nullopt : c_.services.installFont(file, fonts);
        if (!copy) return fail(QStringLiteral("Error registering font:\r\n") + file);
        log_.addPath(RecordKind::Fonts, file);
        // The font is logged by its source path. A copy placed elsewhere is also recorded as a
        // file.
        if (*copy != file) recordFile(*copy);
    } else if (kind == QLatin1String("ActiveX")) {
        c_.host.status(lang("Install", 8));
        switch (c_.services.registerLibrary(file)) {
        case LibraryRegistration::Registered: log_.addPath(RecordKind::ActiveX, file); break;
        case LibraryRegistration::Failed: fail(QStringLiteral("Unable to register DLL/OCX:\r\n") + file); break;
        // A library that cannot be loaded or registers nothing has nothing to undo.
        case LibraryRegistration::NotLoaded:
        // Both cases log nothing and report nothing.
        case LibraryRegistration::NoEntryPoint: break;
        }
    } else if (kind == QLatin1String("Wallpaper")) {
        // The desktop's own setting; a desktop that has none is passed over in silence.
        c_.services.setWallpaper(file);
        // Logged whether or not the desktop applied the wallpaper.
        log_.addPath(RecordKind::Wallpaper, file);
    } else if (kind == QLatin1String("Type Library") || kind == QLatin1String("ScreenSaver")) {
        // These kinds always report a failure on this system.
        fail(kind + QStringLiteral(" is not available on this system:\r\n") + file);
    }
}

void Installation::runCommands()
{
    for (const QStringList& f : c_.script.items(ItemSection::Commands)) {
        // Fields: program, parameters, window mode, timing and wait flag. Program and parameters
        // are expanded now, so recorded uninstall commands hold final paths.
        const CommandRecord command{expand(f[0]), expand(f[1]), f[2], f[4]};
        if (f[3] == QLatin1String("After Installation")) {
            // continue rather than break: after a cancel, later "After Installation" rows are
            // skipped, but uninstall commands are still recorded.
            if (cancelled()) continue;
            // Parameters go whole: a command line has no 255-character limit here, and a
            // cut one could name another file than the script meant.
            c_.services.start(command.program, command.parameters, folderOf(command.program), windowModeFromField(f[2]),
                              f[4] == kYes);
        } else if (f[3] == QLatin1String("Before Uninstallation")) {
            // Stored in the log, to be run by the uninstaller.
            log_.addCommand(RecordKind::ExecBeforeUninstall, command);
        } else if (f[3] == QLatin1String("After Uninstallation")) {
            log_.addCommand(RecordKind::ExecAfterUninstall, command);
        }
    }
}

// The key is kUninstallKey followed by the application name, under LocalMachine. The uninstall
// string points at Uninstall.exe in the install folder.
void Installation::writeUninstallKey()
{
    const SetupSettings& s = c_.script.settings();
    const QString key = QLatin1String(kUninstallKey) + s.appName;
    const QString root = QStringLiteral("HKEY_LOCAL_MACHINE");
    recordStore(RegistryRoot::LocalMachine);
    // The keys above it that this writing creates are the installation's too.
    QStringList created;
    // Missing ancestors must be found before the write, because writing creates them. For
    // "A\B\App" this checks "A" and "A\B"; the full key is logged separately.
    for (qsizetype at = key.indexOf(u'\\'); at >= 0; at = key.indexOf(u'\\', at + 1))
        if (!c_.registry.keyExists(RegistryRoot::LocalMachine, key.left(at))) created << key.left(at);
    // Writing the values creates their key; one save for all of them.
    const bool ok = c_.registry.writeValues(
        RegistryRoot::LocalMachine, key,
        {{QStringLiteral("DisplayName"), RegistryValue::string(s.appName + u' ' + s.appVersion)},
         {QStringLiteral("DisplayVersion"), RegistryValue::string(s.appVersion)},
         {QStringLiteral("HelpLink"), RegistryValue::string(s.supportLink)},
         {QStringLiteral("Publisher"), RegistryValue::string(s.companyName)},
         {QStringLiteral("UninstallString"),
          RegistryValue::string(expand(QStringLiteral("<InstallDir>/Uninstall.exe")))},
         {QStringLiteral("URLInfoAbout"), RegistryValue::string(s.webSite)}});
    if (!ok) fail(failureText("Error creating registry key:", root + u'\\' + key, kDenied));
    // Ancestors are logged only when the write succeeded.
    if (ok)
        for (const QString& k : created) log_.addRegistry(RecordKind::RegistryKeys, {root, k, {}});
    log_.addRegistry(RecordKind::RegistryKeys, {root, key, {}});
}

}   // namespace kx

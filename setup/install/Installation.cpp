#include "Installation.h"
#include "Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace fs = std::filesystem;

namespace kx {
namespace {

const QString kYes = QStringLiteral("Yes");

// A fixed message of the setup: "<#>" breaks the line, "%s" takes the argument.
QString fixedText(const char* pattern, const QString& argument = {})
{
    QString text = QString::fromLatin1(pattern);
    text.replace(QStringLiteral("<#>"), QStringLiteral("\r\n"));
    return text.replace(QStringLiteral("%s"), argument);
}

fs::path toPath(const QString& s) { return fs::path(s.toStdString()); }

QString folderOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// Cabinets carry no execute permission; programs and scripts are known by their first bytes.
void markProgram(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray head = file.read(4);
    file.close();
    if (head.startsWith("\x7f"
                        "ELF") ||
        head.startsWith("#!"))
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}   // namespace

Installation::Installation(InstallContext context) : c_(context)
{
    extract_ = [this](uint64_t size, const fs::path& destination, const PackageReader::Progress& progress) {
        return c_.package.extractPayload(size, destination, progress);
    };
}

QString Installation::normalisedDestination(const QString& text)
{
    QString d = text.trimmed();
    while (d.size() > 1 && (d.endsWith(u'/') || d.endsWith(u'\\'))) d.chop(1);
    return d.isEmpty() ? d : QDir::cleanPath(d);
}

int Installation::progress(int index, int count, uint64_t copied, uint64_t size)
{
    if (count <= 0) return 100;
    const int done = roundHalfEven(index * 100.0 / count);
    if (size == 0) return done;
    return done + roundHalfEven(static_cast<double>(copied) * roundHalfEven(100.0 / count) / static_cast<double>(size));
}

QString Installation::expand(const QString& text) const { return c_.placeholders.expand(text, entries_); }

QString Installation::lang(const char* section, int key) const { return c_.language.text(QLatin1String(section), key); }

void Installation::fail(const QString& text)
{
    errors_ = true;
    c_.host.tell(SetupMessage::error(text));
}

bool Installation::stopped(InstallOutcome& outcome) const
{
    if (!c_.host.cancelled()) return false;
    outcome = InstallOutcome::Cancelled;
    return true;
}

bool Installation::createFolders(const QString& path, bool recordThem, QString& failed)
{
    for (qsizetype at = path.indexOf(u'/', 1); at > 0; at = path.indexOf(u'/', at + 1)) {
        const QString folder = path.left(at);
        if (QFileInfo(folder).isDir()) continue;
        if (!QDir().mkdir(folder)) {
            failed = folder;
            return false;
        }
        if (recordThem) log_.record(QStringLiteral("Folders"), folder);
    }
    return true;
}

InstallOutcome Installation::run(WizardEntries& entries, const InstallChoices& choices)
{
    errors_ = false;
    entries.installDir = normalisedDestination(entries.installDir);
    entries_ = entries;
    choices_ = choices;
    c_.package.rewind();
    c_.host.progress(0);
    c_.host.status(lang("Install", 2));

    const QString installed = entries_.installDir + u'/' + QLatin1String(kUninstallInfoName);
    logInDestination_ = QFileInfo(installed).isFile();
    logPath_ = logInDestination_
                   ? installed
                   : QString::fromStdString((c_.package.workFolder() / kTemporaryUninstallInfoName).string());
    // The temporary file belongs to this run alone; a stopped earlier run left nothing to keep.
    log_ = UninstallLog(logInDestination_ ? ProfileFile::load(logPath_, c_.language.codePage())
                                          : ProfileFile(c_.language.codePage()));
    writeHeader();

    InstallOutcome outcome = InstallOutcome::Completed;
    if (installFiles(outcome) == Step::Stop) {
        saveLog(false);
        return outcome;
    }
    const std::function<void()> steps[] = {
        [this] {
            c_.host.status(lang("Install", 3));
            createShortcuts();
        },
        [this] {
            c_.host.status(lang("Install", 4));
            writeRegistryValues();
        },
        [this] {
            c_.host.status(lang("Install", 5));
            writeIniValues();
        },
        [this] {
            c_.host.status(lang("Install", 6));
            createAssociations();
        },
        [this] {
            c_.host.status(lang("Install", 10));
            installOthers();
        },
        [this] { runCommands(); },
    };
    for (const auto& step : steps) {
        if (stopped(outcome)) {
            saveLog(false);
            return outcome;
        }
        step();
        c_.host.item({});
    }
    c_.host.progress(100);
    c_.host.status(lang("Install", 11));
    saveLog(true);
    return InstallOutcome::Completed;
}

void Installation::writeHeader()
{
    const SetupSettings& s = c_.script.settings();
    ProfileFile& p = log_.profile();
    const QString messages = QStringLiteral("Messages"), general = QStringLiteral("General");
    for (int i = 0; i <= 5; ++i) p.writeString(messages, QString::number(i), expand(lang("Uninstall", i)));
    p.writeString(general, QStringLiteral("AppName"), s.appName);
    p.writeString(general, QStringLiteral("AppVersion"), s.appVersion);
    if (!s.mainExecutable.isEmpty()) p.writeString(general, QStringLiteral("MainExecutable"), expand(s.mainExecutable));
    p.writeString(general, QStringLiteral("InstallDir"), entries_.installDir);
    const Placeholder menu = s.allUsersMenu ? Placeholder::CommonProgramsMenu : Placeholder::ProgramsMenu;
    p.writeString(general, QStringLiteral("ProgramGroupDir"),
                  c_.placeholders.value(menu, entries_).value_or(QString()) + u'/' + entries_.programGroup);
    if (s.uninstall) {
        p.writeString(general, QStringLiteral("UninstallURL"),
                      s.visitUninstallPage ? expand(s.uninstallURL) : QString());
        p.writeString(general, QStringLiteral("UninstallForce"),
                      s.uninstallForce ? QStringLiteral("1") : QStringLiteral("0"));
        p.writeString(general, QStringLiteral("UninstallRestart"),
                      s.uninstallRestart ? QStringLiteral("1") : QStringLiteral("0"));
    }
    if (s.update) p.writeString(general, QStringLiteral("UpdateURL"), expand(s.updateURL));
}

Installation::Step Installation::installFiles(InstallOutcome& outcome)
{
    const int count = c_.script.settings().filesCount;
    for (int i = 0; i < count; ++i) {
        if (stopped(outcome)) return Step::Stop;
        const auto entry = c_.script.fileEntry(i);
        if (!entry) {
            c_.host.tell(SetupMessage::error(QLatin1String(kCorruptedSetupMessage), QStringLiteral("Error")));
            outcome = InstallOutcome::Ended;
            return Step::Stop;
        }
        const QString path = QDir::cleanPath(expand(entry->destination));
        const bool recordIt = entry->uninstall == kYes;
        c_.host.item(path);

        if (QFileInfo::exists(path)) {
            bool replace = entry->whenExists != QLatin1String("Skip");
            if (entry->whenExists == QLatin1String("Ask"))
                replace = c_.host.ask(SetupMessage::question(
                    QStringLiteral("File \"") + path +
                    QStringLiteral("\" already exists.\r\n\r\nWould you like to overwrite it?")));
            if (!replace) {
                c_.package.skipPayload(entry->cabinetSize);
                continue;
            }
            if (entry->whenExists == QLatin1String("Overwrite") || entry->whenExists == QLatin1String("Ask"))
                QFile::remove(path);
        }

        QString failed;
        if (!createFolders(path, recordIt, failed)) {
            if (entries_.installDir.contains(failed)) {
                c_.host.tell(SetupMessage::error(fixedText("Error creating directory:<#>%s<#><#>Access is "
                                                           "denied.<#><#>Please select another installation folder.",
                                                           failed)));
                outcome = InstallOutcome::RetryDestination;
            } else {
                c_.host.tell(
                    SetupMessage::error(fixedText("Error creating directory:<#>%s<#><#>Access is denied.", failed)));
                outcome = InstallOutcome::Ended;
            }
            return Step::Stop;
        }

        const uint64_t size = entry->cabinetSize;
        const PayloadStatus status = extract_(size, toPath(folderOf(path)), [&](uint64_t copied) {
            c_.host.progress(progress(i, count, copied, size));
            return !c_.host.cancelled();
        });
        switch (status) {
        case PayloadStatus::Extracted: break;
        case PayloadStatus::Cancelled: outcome = InstallOutcome::Cancelled; return Step::Stop;
        case PayloadStatus::PackageTruncated:
            c_.host.tell(SetupMessage::error(QLatin1String(kCorruptedSetupMessage), QStringLiteral("Error")));
            outcome = InstallOutcome::Ended;
            return Step::Stop;
        case PayloadStatus::CopyFailed:
            c_.host.tell(SetupMessage::error(
                fixedText("Error creating file:<#>%s<#><#>Access is denied.",
                          QString::fromStdString((c_.package.workFolder() / kPayloadCabinetName).string()))));
            outcome = InstallOutcome::Ended;
            return Step::Stop;
        case PayloadStatus::ExtractFailed: {
            SetupMessage ask = SetupMessage::question(
                fixedText("Error creating file:<#>%s<#><#>Access is denied.<#><#>Would you like to continue?", path));
            ask.icon = SetupMessage::Icon::Error;
            if (!c_.host.ask(ask)) {
                outcome = InstallOutcome::Ended;
                return Step::Stop;
            }
            // A file that is missing is an error the finish page must report.
            errors_ = true;
            continue;
        }
        }
        markProgram(path);
        c_.host.progress(progress(i + 1, count, 0, 0));
        if (recordIt) log_.record(QStringLiteral("Files"), path);
    }
    return Step::Go;
}

void Installation::createShortcuts()
{
    for (const QStringList& f : c_.script.items(ItemSection::Shortcuts)) {
        const QString all = f.join(u'?');
        if ((all.contains(QLatin1String("<ProgramGroup>")) && choices_.noProgramGroup) ||
            (all.contains(QLatin1String("<Desktop>")) && choices_.desktopVisible && !choices_.desktopChecked) ||
            (all.contains(QLatin1String("<QuickLaunch>")) && choices_.quickLaunchVisible &&
             !choices_.quickLaunchChecked))
            continue;
        const QString path = QDir::cleanPath(launcherPath(expand(f[0])));
        Launcher l;
        l.target = expand(f[1]);
        l.description = expand(f[2]);
        l.arguments = expand(f[3]);
        l.workingFolder = expand(f[4]);
        if (l.workingFolder.isEmpty()) l.workingFolder = folderOf(l.target);
        l.icon = expand(f[5]);
        bool numeric = false;
        l.iconIndex = f[6].toInt(&numeric);
        if (!numeric) l.iconIndex = 0;
        l.mode = windowModeFromField(f[7]);
        l.name = fileNameOf(path).section(u'.', 0, -2);
        if (l.name.isEmpty()) l.name = fileNameOf(path);
        c_.host.item(path);

        QString failed;
        if (!createFolders(path, true, failed)) {
            fail(fixedText("Error creating directory:<#>%s<#><#>Access is denied.", failed));
            continue;
        }
        if (!writeLauncher(path, l)) {
            fail(fixedText("Error creating shortcut:<#>%s<#><#>Access is denied.", path));
            continue;
        }
        log_.record(QStringLiteral("Files"), path);
        c_.host.pause(200);
    }
}

void Installation::writeRegistryValues()
{
    for (const QStringList& f : c_.script.items(ItemSection::Registry)) {
        const RegistryRoot root = rootFromName(f[0]).value_or(RegistryRoot::CurrentUser);
        const QString rootText = rootName(root);
        const QString key = expand(f[1]);
        const QString name = expand(f[2]);
        const QString data = expand(f[4]);
        const bool recordIt = f[6] == kYes;
        std::optional<RegistryValue> value;
        if (f[3] == QLatin1String("STRING")) {
            value = RegistryValue::string(data);
        } else if (f[3] == QLatin1String("DWORD")) {
            if (const auto n = parseDwordData(data)) value = RegistryValue::dword(*n);
        } else if (f[3] == QLatin1String("BINARY")) {
            if (const auto b = parseBinaryData(data)) value = RegistryValue::binary(*b);
        } else {
            continue;   // a type the setup does not know writes nothing
        }
        c_.host.item(rootText + u'\\' + key);

        bool keyFailed = false;
        const QString full = key + u'\\';
        for (qsizetype at = full.indexOf(u'\\'); at >= 0; at = full.indexOf(u'\\', at + 1)) {
            const QString part = full.left(at);
            if (part.isEmpty() || c_.registry.keyExists(root, part)) continue;
            if (!c_.registry.createKey(root, part)) {
                keyFailed = true;
                break;
            }
            if (recordIt) log_.record(QStringLiteral("RegistryKeys"), rootText + u'?' + part);
        }
        if (keyFailed) {
            fail(fixedText("Error creating registry key:<#>%s<#><#>Access is denied.", rootText + u'\\' + key));
            continue;
        }
        if (!c_.registry.value(root, key, name) || f[5] == kYes) {
            if (!value || !c_.registry.writeValue(root, key, name, *value)) {
                fail(fixedText("Error creating registry value:<#>%s<#><#>Access is denied.",
                               rootText + u'\\' + key + QStringLiteral("\\: ") + name));
                continue;
            }
        }
        if (recordIt) log_.record(QStringLiteral("RegistryValues"), rootText + u'?' + key + u'?' + name);
        c_.host.pause(100);
    }
}

void Installation::writeIniValues()
{
    for (const QStringList& f : c_.script.items(ItemSection::Ini)) {
        const QString file = QDir::cleanPath(expand(f[0]));
        const QString section = expand(f[1]), key = expand(f[2]), value = expand(f[3]);
        const bool recordIt = f[5] == kYes;
        c_.host.item(file);
        const bool existed = QFileInfo::exists(file);
        ProfileFile ini = ProfileFile::load(file);
        if (ini.hasKey(section, key) && f[4] != kYes) {
            c_.host.pause(100);
            continue;
        }
        ini.writeString(section, key, value);
        if (!ini.save(file)) {
            fail(
                fixedText("Error writing INI value:<#>%s<#><#>Access is denied.", file + QStringLiteral("\r\n") + key));
        } else {
            if (!existed && recordIt) log_.record(QStringLiteral("Files"), file);
            if (recordIt) log_.record(QStringLiteral("INIValues"), file + u'?' + section + u'?' + key);
        }
        c_.host.pause(100);
    }
}

void Installation::createAssociations()
{
    const QString dataHome = c_.placeholders.value(Placeholder::LocalAppData, entries_).value_or(QString());
    const QString configHome = c_.placeholders.value(Placeholder::AppData, entries_).value_or(QString());
    for (const QStringList& f : c_.script.items(ItemSection::Extensions)) {
        const QString ext = f[0];
        const QString program = expand(f[1]), description = expand(f[2]), icon = expand(f[3]);
        const QString index = f[4].isEmpty() ? QStringLiteral("0") : f[4];
        const QString type = ext + QStringLiteral("file");
        c_.host.item(u'.' + ext);
        const auto set = [this](const QString& key, const QString& v) {
            return c_.registry.writeValue(RegistryRoot::ClassesRoot, key, {}, RegistryValue::string(v));
        };
        bool ok = !ext.isEmpty() && !ext.contains(u'/') && set(u'.' + ext, type) && set(type, description) &&
                  set(type + QStringLiteral("\\DefaultIcon"),
                      icon.isEmpty() ? program + QStringLiteral(",0") : icon + u',' + index) &&
                  set(type + QStringLiteral("\\shell\\open\\command"), u'"' + program + QStringLiteral("\" \"%1\""));

        // The desktop's meaning of an association: a MIME type for the extension and a
        // hidden launcher of the program as its default handler.
        if (ok && !dataHome.isEmpty() && !configHome.isEmpty()) {
            const QString mime = QStringLiteral("application/x-kx-") + ext.toLower();
            const QString xml =
                dataHome + QStringLiteral("/mime/packages/kx-") + ext.toLower() + QStringLiteral(".xml");
            const QString desktopId = QStringLiteral("kx-") + type.toLower() + QStringLiteral(".desktop");
            const QString launcher = dataHome + QStringLiteral("/applications/") + desktopId;
            QString failed;
            ok = createFolders(xml, true, failed) && createFolders(launcher, true, failed);
            if (ok) {
                QSaveFile out(xml);
                ok = out.open(QIODevice::WriteOnly);
                QString comment = description.toHtmlEscaped();
                out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                         "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                                         "    <glob pattern=\"*.%3\"/>\n  </mime-type>\n</mime-info>\n")
                              .arg(mime, comment, ext.toHtmlEscaped())
                              .toUtf8());
                ok = ok && out.commit();
            }
            Launcher l;
            l.target = program;
            l.workingFolder = folderOf(program);
            l.name = description.isEmpty() ? type : description;
            l.mimeTypes = {mime};
            l.hidden = true;
            ok = ok && writeLauncher(launcher, l);
            if (ok) {
                const QString list = configHome + QStringLiteral("/mimeapps.list");
                ProfileFile apps = ProfileFile::load(list);
                apps.writeString(QStringLiteral("Default Applications"), mime, desktopId);
                ok = createFolders(list, false, failed) && apps.save(list);
                log_.record(QStringLiteral("Files"), xml);
                log_.record(QStringLiteral("Files"), launcher);
                log_.record(QStringLiteral("INIValues"), list + QStringLiteral("?Default Applications?") + mime);
                c_.services.start(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"), {},
                                  WindowMode::Hidden, true);
            }
        }
        if (!ok) {
            fail(fixedText("Error creating association for:<#>%s<#><#>Access is denied.", u'.' + ext));
            continue;
        }
        log_.record(QStringLiteral("RegistryKeys"), QStringLiteral("HKEY_CLASSES_ROOT?.") + ext);
        log_.record(QStringLiteral("RegistryKeys"), QStringLiteral("HKEY_CLASSES_ROOT?") + type);
        c_.host.pause(100);
    }
}

void Installation::installOthers()
{
    for (const QStringList& f : c_.script.items(ItemSection::Others)) {
        const QString kind = f[0];
        const QString file = QDir::cleanPath(expand(f[1]));
        c_.host.item(file);
        if (!QFileInfo(file).isFile()) {
            fail(fixedText("File not found:<#>%s", file));
            continue;
        }
        if (kind == QLatin1String("Font")) {
            c_.host.status(lang("Install", 7));
            const QString fonts = c_.placeholders.value(Placeholder::FontsDir, entries_).value_or(QString());
            const auto copy = fonts.isEmpty() ? std::nullopt : c_.services.installFont(file, fonts);
            if (!copy) {
                fail(fixedText("Error registering font:<#>%s", file));
            } else {
                log_.record(QStringLiteral("Fonts"), file);
                if (*copy != file) log_.record(QStringLiteral("Files"), *copy);
            }
        } else if (kind == QLatin1String("ActiveX")) {
            c_.host.status(lang("Install", 8));
            switch (c_.services.registerLibrary(file)) {
            case LibraryRegistration::Registered: log_.record(QStringLiteral("ActiveX"), file); break;
            case LibraryRegistration::Failed: fail(fixedText("Unable to register DLL/OCX:<#>%s", file)); break;
            // A library that cannot be loaded or registers nothing has nothing to undo.
            case LibraryRegistration::NotLoaded:
            case LibraryRegistration::NoEntryPoint: break;
            }
        } else if (kind == QLatin1String("Type Library") || kind == QLatin1String("ScreenSaver") ||
                   kind == QLatin1String("Wallpaper")) {
            fail(kind + fixedText(" is not available on this system:<#>%s", file));
        }
        c_.host.pause(100);
    }
}

void Installation::runCommands()
{
    for (const QStringList& f : c_.script.items(ItemSection::Commands)) {
        const QString program = expand(f[0]), parameters = expand(f[1]);
        const QString record = program + u'?' + parameters + u'?' + f[2] + u'?' + f[4];
        if (f[3] == QLatin1String("After Installation")) {
            const bool wait = f[4] == kYes;
            QString params = parameters;
            // The waiting form passes one command line of at most 255 characters.
            if (wait) params = params.left(std::max<qsizetype>(0, 255 - program.size() - 3));
            c_.services.start(program, params, folderOf(program), windowModeFromField(f[2]), wait);
        } else if (f[3] == QLatin1String("Before Uninstallation")) {
            log_.record(QStringLiteral("ExecBeforeUninstall"), record);
        } else if (f[3] == QLatin1String("After Uninstallation")) {
            log_.record(QStringLiteral("ExecAfterUninstall"), record);
        }
    }
}

void Installation::writeUninstallKey()
{
    const SetupSettings& s = c_.script.settings();
    const QString key = QLatin1String(kUninstallKey) + s.appName;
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
    if (!ok)
        fail(fixedText("Error creating registry key:<#>%s<#><#>Access is denied.",
                       QStringLiteral("HKEY_LOCAL_MACHINE\\") + key));
    log_.record(QStringLiteral("RegistryKeys"), QStringLiteral("HKEY_LOCAL_MACHINE?") + key);
}

void Installation::saveLog(bool completed)
{
    const SetupSettings& s = c_.script.settings();
    const QString installed = entries_.installDir + u'/' + QLatin1String(kUninstallInfoName);
    // A stopped installation still leaves the records of what it wrote beside it.
    const bool destinationReady = QFileInfo(entries_.installDir).isDir();
    if (s.uninstall && (completed || destinationReady)) {
        if (completed && s.showAddRemove) writeUninstallKey();
        log_.record(QStringLiteral("Files"), installed);
    }
    // The copy in the destination is the one that counts; the temporary one would only
    // be copied there, so it is written straight into place.
    if (!logInDestination_ && s.uninstall && destinationReady) {
        QFile::remove(installed);
        if (!log_.profile().save(installed))
            fail(fixedText("Error creating file:<#>%s<#><#>Access is denied.", installed));
    } else if (!log_.profile().save(logPath_) && logInDestination_) {
        errors_ = true;
    }
}

}   // namespace kx

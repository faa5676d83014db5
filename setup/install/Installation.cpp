/*
 * Runs one installation. run resets the per-run state, chooses where the uninstall record lives
 * and writes its header. It then extracts each script file entry from the package in order, runs
 * the item steps one after another and saves the record. fail marks errors_ and tells the host.
 * Between steps, a cancel from the host or an interruption signal stops the run and saves the
 * record without registering anything. written_ gathers the written files, whose fingerprints are
 * added at save time.
 */
#include "Installation.h"
#include "SystemErrors.h"
#include "platform/Interruption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>

namespace kx {
namespace {

QString folderOf(const QString& path)
{
    const qsizetype cut = path.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : path.left(cut);
}

// The shared corrupted-setup text, as a QString for the message calls.
QString corrupted() { return QLatin1String(kCorruptedSetupMessage); }

// Cabinets carry no execute permission; programs and scripts are known by their first bytes.
void markProgram(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray head = file.read(4);
    file.close();
    // Two literals are used because in one, "\x7fE" would continue the hex escape into the 'E'.
    if (head.startsWith("\x7f"
                        "ELF") ||
        head.startsWith("#!"))
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

// nearbyint uses the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives 4.
int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}   // namespace

// Example: "Error creating file:\r\n/opt/a.txt\r\n\r\n" followed by the reason.
QString failureText(const char* action, const QString& subject, const QString& reason)
{
    return QLatin1String(action) + QStringLiteral("\r\n") + subject + QStringLiteral("\r\n\r\n") + reason;
}

Installation::Installation(InstallContext context) : c_(context)
{
    // Splits the destination into folder and file name, e.g. "/opt/a/b.txt" into "/opt/a" and
    // "b.txt". The error number and corrupted flag are read from the report the extraction just
    // left behind.
    extract_ = [this](uint64_t size, const QString& destination, const PackageReader::Progress& progress) {
        const QString folder = folderOf(destination);
        const PayloadStatus status = c_.package.extractPayload(size, folder.toStdString(), progress,
                                                               destination.mid(folder.size() + 1).toStdString());
        const ExtractReport& report = c_.package.lastExtraction();
        return PayloadResult{status, report.errorNumber, report.corrupted};
    };
}

QString Installation::normalisedDestination(const QString& text)
{
    QString d = text.trimmed();
    while (d.size() > 1 && (d.endsWith(u'/') || d.endsWith(u'\\'))) d.chop(1);
    return d.isEmpty() ? d : QDir::cleanPath(d);
}

// Each file gets an equal share. Example: count 3, index 1, half copied: done = round(33.3) = 33,
// share = 33, half of 33 = 16.5 rounds to 16, so the result is 49.
int Installation::progress(int index, int count, uint64_t copied, uint64_t size)
{
    if (count <= 0) return 100;
    const int done = roundHalfEven(index * 100.0 / count);
    if (size == 0) return done;
    return done + roundHalfEven(static_cast<double>(copied) * roundHalfEven(100.0 / count) / static_cast<double>(size));
}

QString Installation::expand(const QString& text) const { return c_.placeholders.expand(text, entries_); }

QString Installation::lang(const char* section, int key) const { return c_.language.text(QLatin1String(section), key); }

bool Installation::cancelled() const { return c_.host.cancelled() || interruptRequested(); }

void Installation::fail(const QString& text)
{
    // Marks the run as having errors, which the caller reads afterwards, and tells the host at
    // once.
    errors_ = true;
    c_.host.tell(SetupMessage::error(text));
}

bool Installation::stopped(InstallOutcome& outcome) const
{
    // outcome is changed only when a stop is found.
    if (!cancelled()) return false;
    outcome = InstallOutcome::Cancelled;
    return true;
}

bool Installation::createFolders(const QString& path, bool recordThem, QString& failed, int& error)
{
    // Starting at index 1 skips the root slash. Only folders before a '/' are created, never the
    // last part: "/a/b/c.txt" creates "/a" and "/a/b".
    for (qsizetype at = path.indexOf(u'/', 1); at > 0; at = path.indexOf(u'/', at + 1)) {
        const QString folder = path.left(at);
        if (QFileInfo(folder).isDir()) continue;
        // On failure, folders made earlier stay in place and stay recorded. failed and error name
        // the first folder that could not be made.
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
            failed = folder;
            error = errno;
            return false;
        }
        if (recordThem) log_.addPath(RecordKind::Folders, folder);
    }
    return true;
}

void Installation::recordFile(const QString& path)
{
    // Logged now without a fingerprint. written_ keeps each path once, so saveLog can add a
    // fingerprinted entry.
    log_.addFile({path, std::nullopt});
    if (!written_.contains(path)) written_ << path;
}

void Installation::recordStore(RegistryRoot root)
{
    // A store file the setup brings into being goes again once it holds nothing.
    const QString file = c_.registry.fileOf(root);
    // Only a store that does not exist yet is logged. Its new parent folders are logged as
    // folders, and the file as a registry file.
    if (QFileInfo::exists(file)) return;
    QString failed;
    int error = 0;
    if (createFolders(file, true, failed, error)) log_.addPath(RecordKind::RegistryFiles, file);
}

InstallOutcome Installation::run(WizardEntries& entries, const InstallChoices& choices, bool silent)
{
    errors_ = false;
    silent_ = silent;
    written_.clear();
    // entries is a reference, so the caller also sees the normalised folder.
    entries.installDir = normalisedDestination(entries.installDir);
    entries_ = entries;
    choices_ = choices;
    c_.package.rewind();
    c_.host.progress(0);
    c_.host.status(lang("Install", 2));

    const QString installed = entries_.installDir + u'/' + QLatin1String(kUninstallInfoName);
    // An existing record in the destination marks an update: it is loaded and extended. Otherwise
    // the record starts fresh in the work folder.
    logInDestination_ = QFileInfo(installed).isFile();
    logPath_ = logInDestination_
                   ? installed
                   : QString::fromStdString((c_.package.workFolder() / kTemporaryUninstallInfoName).string());
    // The temporary file belongs to this run alone; a stopped earlier run left nothing to keep.
    if (!logInDestination_ || InstallRecord::load(logPath_, log_) != InstallRecord::Load::Loaded)
        log_ = InstallRecord();
    writeHeader();

    InstallOutcome outcome = InstallOutcome::Completed;
    if (installFiles(outcome) == Step::Stop) {
        saveLog(false);
        return outcome;
    }
    // Each number picks the status text from the "Install" section. -1 leaves the status as it is.
    const std::pair<int, void (Installation::*)()> steps[] = {
        {3, &Installation::createShortcuts}, {4, &Installation::writeRegistryValues},
        {5, &Installation::writeIniValues},  {6, &Installation::createAssociations},
        {10, &Installation::installOthers},  {-1, &Installation::runCommands},
    };
    for (const auto& [status, step] : steps) {
        if (stopped(outcome)) {
            saveLog(false);
            return outcome;
        }
        if (status >= 0) c_.host.status(lang("Install", status));
        (this->*step)();
        // Clears the current item, so no stale name shows between steps.
        c_.host.item({});
    }
    // A stop during the last step still registers nothing.
    if (stopped(outcome)) {
        saveLog(false);
        return outcome;
    }
    c_.host.progress(100);
    c_.host.status(lang("Install", 11));
    saveLog(true);
    return InstallOutcome::Completed;
}

void Installation::writeHeader()
{
    const SetupSettings& s = c_.script.settings();
    for (int i = 0; i <= 5; ++i) log_.setMessage(i, expand(lang("Uninstall", i)));
    RecordGeneral g;
    g.appName = s.appName;
    g.appVersion = s.appVersion;
    g.mainExecutable = s.mainExecutable.isEmpty() ? QString() : expand(s.mainExecutable);
    g.installDir = entries_.installDir;
    const Placeholder menu = s.allUsersMenu ? Placeholder::CommonProgramsMenu : Placeholder::ProgramsMenu;
    g.programGroupDir = c_.placeholders.value(menu, entries_).value_or(QString()) + u'/' + entries_.programGroup;
    g.uninstallSettings = s.uninstall;
    g.uninstallURL = s.visitUninstallPage ? expand(s.uninstallURL) : QString();
    g.uninstallForce = s.uninstallForce;
    g.uninstallRestart = s.uninstallRestart;
    if (s.update) g.updateURL = expand(s.updateURL);
    log_.setGeneral(g);
}

Installation::Step Installation::installFiles(InstallOutcome& outcome)
{
    for (int i = 0; i < c_.script.settings().filesCount; ++i) {
        if (stopped(outcome) || installFile(i, outcome) == Step::Stop) return Step::Stop;
    }
    return Step::Go;
}

Installation::Step Installation::installFile(int i, InstallOutcome& outcome)
{
    const int count = c_.script.settings().filesCount;
    const auto entry = c_.script.fileEntry(i);
    // A missing entry means a damaged script. The run ends without asking.
    if (!entry) {
        c_.host.tell(SetupMessage::error(corrupted(), QStringLiteral("Error")));
        outcome = InstallOutcome::Ended;
        return Step::Stop;
    }
    const QString path = QDir::cleanPath(expand(entry->destination));
    const bool recordIt = entry->uninstall == QLatin1String("Yes");
    c_.host.item(path);

    if (QFileInfo::exists(path)) {
        // "Skip" keeps the file, "Ask" asks the user, and any other value replaces it.
        bool replace = entry->whenExists != QLatin1String("Skip");
        if (entry->whenExists == QLatin1String("Ask"))
            replace = c_.host.ask(
                SetupMessage::question(QStringLiteral("File \"") + path +
                                       QStringLiteral("\" already exists.\r\n\r\nWould you like to overwrite it?")));
        if (!replace) {
            // The package is read in order from the rewind, so the skipped file's bytes must still
            // be passed over to reach the next entry.
            c_.package.skipPayload(entry->cabinetSize);
            return Step::Go;
        }
        // Only these two values remove the old file first. Any other replacing value extracts over
        // it.
        if (entry->whenExists == QLatin1String("Overwrite") || entry->whenExists == QLatin1String("Ask"))
            QFile::remove(path);
    }

    QString failed;
    int error = 0;
    if (!createFolders(path, recordIt, failed, error)) {
        // A substring test: for destination "/opt/app/sub" a failure at "/opt/app" counts as
        // inside it and lets the user choose another folder.
        const bool inDestination = entries_.installDir.contains(failed);
        QString text = failureText("Error creating directory:", failed, reasonText(error));
        if (inDestination) text += QStringLiteral("\r\n\r\nPlease select another installation folder.");
        c_.host.tell(SetupMessage::error(text));
        outcome = inDestination ? InstallOutcome::RetryDestination : InstallOutcome::Ended;
        return Step::Stop;
    }

    const uint64_t size = entry->cabinetSize;
    const PayloadResult result = extract_(size, path, [&](uint64_t copied) {
        c_.host.progress(progress(i, count, copied, size));
        return !cancelled();
    });
    if (result.status != PayloadStatus::Extracted) return payloadFailed(result, path, outcome);
    // Runs after extraction, because the extracted file carries no execute bits.
    markProgram(path);
    c_.host.progress(progress(i + 1, count, 0, 0));
    if (recordIt) recordFile(path);
    return Step::Go;
}

Installation::Step Installation::payloadFailed(const PayloadResult& result, const QString& path,
                                               InstallOutcome& outcome)
{
    // Ended unless a case below says otherwise.
    outcome = InstallOutcome::Ended;
    switch (result.status) {
    case PayloadStatus::Extracted: return Step::Go;
    case PayloadStatus::Cancelled: outcome = InstallOutcome::Cancelled; return Step::Stop;
    case PayloadStatus::PackageTruncated:
        c_.host.tell(SetupMessage::error(corrupted(), QStringLiteral("Error")));
        return Step::Stop;
    case PayloadStatus::ExtractFailed: break;
    }
    // A corrupted flag, or no error number, is reported as a damaged setup rather than as a system
    // error.
    const QString reason = result.corrupted || result.error == 0 ? corrupted() : reasonText(result.error);
    const QString text = failureText("Error creating file:", path, reason);
    // Without anyone to ask, a missing file ends the installation.
    if (silent_) {
        c_.host.tell(SetupMessage::error(text));
        return Step::Stop;
    }
    SetupMessage ask = SetupMessage::question(text + QStringLiteral("\r\n\r\nWould you like to continue?"));
    ask.icon = SetupMessage::Icon::Error;
    // Declining keeps the Ended outcome.
    if (!c_.host.ask(ask)) return Step::Stop;
    // A file that is missing is an error the finish page must report.
    errors_ = true;
    outcome = InstallOutcome::Completed;
    return Step::Go;
}

void Installation::saveLog(bool completed)
{
    const SetupSettings& s = c_.script.settings();
    const QString installed = entries_.installDir + u'/' + QLatin1String(kUninstallInfoName);
    // A stopped installation still leaves the records of what it wrote beside it, but
    // registers nothing.
    const bool destinationReady = QFileInfo(entries_.installDir).isDir();
    // The record is logged as a file whenever uninstall is enabled and the destination exists, but
    // the uninstall key is written only for a completed run.
    if (s.uninstall && (completed || destinationReady)) {
        if (completed && s.showAddRemove) writeUninstallKey();
        log_.addFile({installed, std::nullopt});
    }
    for (const QString& path : written_) log_.addFile({path, fingerprintOf(path)});
    // The copy in the destination is the one that counts; the temporary one would only
    // be copied there, so it is written straight into place.
    if (!logInDestination_ && s.uninstall && destinationReady) {
        QFile::remove(installed);
        if (!log_.save(installed))
            fail(failureText("Error creating file:", installed, reasonText(errno ? errno : EACCES)));
    } else if (!log_.save(logPath_) && logInDestination_) {
        errors_ = true;
    }
}

}   // namespace kx

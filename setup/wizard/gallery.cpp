// tz-setup-gallery: pictures of the setup wizard on each of its pages, in English and
// in Russian, from a package of the shipped working files with every page switched on.
#include "TForm1.h"

#include "PackageWriter.h"
#include "common/CommandLine.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Desktop actions are only recorded; the destination always has room.
class GalleryServices : public kx::SystemServices {
public:
    // Any path reports 20 GiB free (20 shifted left by 30 gives 21,474,836,480 bytes), so a space
    // check on the destination passes whatever folder the wizard shows.
    uint64_t freeSpace(const QString&) override { return 20ull << 30; }
    // Opening, starting a program and restarting all report success without acting, so the pages
    // after the installation run through without touching the desktop.
    bool open(const QString&, const QString&) override { return true; }
    bool start(const QString&, const QString&, const QString&, kx::WindowMode, bool) override { return true; }
    bool restart() override { return true; }
    // Fixed owner and organisation texts, so the user-information page shows the same filled boxes
    // in both languages.
    QString registeredOwner() override { return QStringLiteral("Ada Lovelace"); }
    QString registeredOrganisation() override { return QStringLiteral("Analytical Engines"); }
    // No waiting, so the installation is not slowed by pauses.
    void pause(int) override {}
};

// True only when the file opens and every byte is written; a short write counts as a failure.
bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The package, built twice: the second time with the cabinet sizes the first reported.
bool buildPackage(const QString& root, QString& setup)
{
    // The work folder takes a copy of every file in the shipped data folder; the package writer
    // later builds from it.
    const QString work = root + QStringLiteral("/work");
    QDir().mkpath(work);
    for (const QString& name : QDir(QStringLiteral(KX_SETUP_DATA_DIR)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(KX_SETUP_DATA_DIR "/") + name, work + u'/' + name);
    // Supplies R(Default).rtf as a copy of L(Default).rtf in the work folder, before the package
    // is written from it.
    QFile::copy(work + QStringLiteral("/L(Default).rtf"), work + QStringLiteral("/R(Default).rtf"));
    QFile in(work + QStringLiteral("/kxsetup.ini"));
    // Without the shipped script nothing can be built, so the gallery stops here.
    if (!in.open(QIODevice::ReadOnly)) return false;
    // A [Setup] section with the page switches goes first, and every "[Setup]" header of the
    // shipped script is removed, so the shipped keys continue that same section. For example
    // "[Setup]\r\nX=1" becomes the switches, then "\r\nX=1".
    QByteArray script = "[Setup]\r\nDialogReadme=1\r\nDialogUserInfo=1\r\nInfoUserName=1\r\nInfoCompany=1\r\n"
                        "InfoCustom=1\r\nInfoCustomName=Serial number\r\nInfoUserNameReq=1\r\nAcceptAgreement=1\r\n"
                        "FilesSize=9312256\r\n" +
                        in.readAll().replace("[Setup]", "");
    in.close();
    const QString payloads = root + QStringLiteral("/payloads");
    QDir().mkpath(payloads);
    // A 40,000-byte payload filled with 'p', only there to be packed and installed.
    writeText(payloads + QStringLiteral("/talvane-zuvazeza"), QByteArray(40000, 'p'));
    // Minimal shell scripts stand in as uninstaller and as the stub at the package's head.
    writeText(payloads + QStringLiteral("/Uninstall.exe"), "#!/bin/sh\n");
    writeText(root + QStringLiteral("/stub"), "#!/bin/sh\n");
    setup = root + QStringLiteral("/setup");
    // The order of this list is the index order the payload entries of the summary are matched
    // against below.
    const std::vector<std::filesystem::path> files = {(payloads + QStringLiteral("/talvane-zuvazeza")).toStdString(),
                                                      (payloads + QStringLiteral("/Uninstall.exe")).toStdString()};
    // Pass one writes the script with the payload sizes it holds, and the writer reports the real
    // ones; they are put into the script, and pass two writes it again and rebuilds the package.
    // If payload 0 is reported as 1234 bytes, "0=<InstallDir>/name?0?" becomes
    // "0=<InstallDir>/name?1234?".
    for (int pass = 0; pass < 2; ++pass) {
        writeText(work + QStringLiteral("/kxsetup.ini"), script);
        kx::PackageSummary summary;
        std::string error;
        if (!kx::writePackage(setup.toStdString(), (root + QStringLiteral("/stub")).toStdString(), work.toStdString(),
                              files, summary, error))
            return false;
        // Only entries still written with size 0 change; a line not found is left as it is. After
        // the second pass the replacement only changes the script in memory.
        for (size_t i = 0; i < summary.payloads.size(); ++i)
            script.replace(QByteArray::number(qulonglong(i)) + "=<InstallDir>/" + summary.payloads[i].name.c_str() +
                               "?0?",
                           QByteArray::number(qulonglong(i)) + "=<InstallDir>/" + summary.payloads[i].name.c_str() +
                               "?" + QByteArray::number(qulonglong(summary.payloads[i].size)) + "?");
    }
    return true;
}

}   // namespace

int main(int argc, char** argv)
{
    const tz::cli::Parsed args = tz::cli::parse(
        {.command = QStringLiteral("tz-setup-gallery"),
         .summary = QStringLiteral("Writes pictures of the setup wizard on each of its pages into FOLDER."),
         .operands = QStringLiteral("FOLDER"),
         .maxOperands = -1,
         .toolkitOptions = true},
        argc, argv);
    // When the parser sets an exit code, the program ends with it before any window toolkit
    // starts.
    if (args.exitCode) return *args.exitCode;
    QApplication app(argc, argv);
    // The usage error exits with 2, apart from the 1 for a build or wizard failure.
    if (args.operands.size() != 1) {
        std::fprintf(stderr, "usage: tz-setup-gallery FOLDER\n");
        return 2;
    }
    const QString out = args.operands[0];
    QDir().mkpath(out);
    // Package, homes and registries all live under this folder, which is removed when it goes out
    // of scope.
    QTemporaryDir root;
    QString setup;
    if (!root.isValid() || !buildPackage(root.path(), setup)) {
        std::fprintf(stderr, "tz-setup-gallery: cannot build the package\n");
        return 1;
    }
    int written = 0;
    // Each language gets its own home and registry folder, so the second run does not see what the
    // first installed.
    for (const QString& language : {QStringLiteral("English"), QStringLiteral("Russian")}) {
        const QString home = root.path() + QStringLiteral("/home-") + language;
        kx::SystemFolders::Environment env{home,
                                           false,
                                           root.path(),
                                           home + QStringLiteral("/Desktop"),
                                           home + QStringLiteral("/Documents"),
                                           home + QStringLiteral("/Templates"),
                                           home + QStringLiteral("/.local/share"),
                                           home + QStringLiteral("/.config")};
        GalleryServices services;
        kx::RegistryStore registry(root.path() + QStringLiteral("/registry-") + language);
        kx::ScriptedSetupDialogs dialogs;
        kx::SetupSession session(services, registry, kx::SystemFolders(env), setup, root.path(), 1033);
        // Every question is answered yes and every notice dropped, so no message box blocks the
        // run.
        struct Host : kx::InstallHost {
            bool ask(const kx::SetupMessage&) override { return true; }
            void tell(const kx::SetupMessage&) override {}
        } host;
        // Any failure ends the whole gallery with 1, so a later language is not pictured.
        if (!session.openPackage() || session.start(host) == kx::StartResult::End) return 1;
        kx::TForm1 form(session, dialogs);
        if (!form.loadPictures()) return 1;
        auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboLng"));
        const int index = static_cast<int>(session.languages().indexOf(language));
        // Setting the index alone does not emit activated, so it is emitted by hand to run the
        // form's language change as a user's choice would.
        list->setCurrentIndex(index);
        emit list->activated(index);
        form.show();
        // The page number is padded to two digits: page 3 of English is saved as
        // "TForm1-English-page03.png". Only saves that succeed are counted.
        const auto save = [&](int page) {
            const QString file =
                out + QStringLiteral("/TForm1-%1-page%2.png").arg(language).arg(page, 2, 10, QChar(u'0'));
            if (form.grab().save(file)) ++written;
        };
        // The installing page is taken once, at the first report of 50 percent or more; the flag
        // keeps later reports from saving it again.
        bool installingSaved = false;
        QObject::connect(&form, &kx::TForm1::installProgressed, &form, [&](int percent) {
            if (percent < 50 || installingSaved) return;
            installingSaved = true;
            save(kx::InstallingPage);
        });
        // Pages are shown in order up to the installing page, and events are processed so each is
        // laid out and painted before it is grabbed; the installing page itself is left to the
        // progress handler above.
        for (int page = kx::LanguagePage; page <= kx::InstallingPage; ++page) {
            form.showPage(page, true);
            QApplication::processEvents();
            if (page < kx::InstallingPage) save(page);
        }
        save(kx::FinishPage);
        session.cleanUp();
    }
    std::printf("%d pictures in %s\n", written, qUtf8Printable(out));
    // Two languages, so 20 means ten pictures for each; any missed save makes the exit code 1.
    return written == 20 ? 0 : 1;
}

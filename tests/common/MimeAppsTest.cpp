/*
 * Checks that tz::MimeApps picks the handler for a MIME type as desktop entries and mimeapps.list
 * files direct, using a folder tree built fresh in a temporary directory for each test. Xdg writes
 * the entries and lists under that root. It builds a MimeApps from a list of config folders and a
 * list of data folders, with the home folder ahead of the system one in each, plus the current
 * desktop names. One table runs each type through handlerFor, and two last checks pass QMimeType
 * objects whose own types have no handler.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>

#include "common/MimeApps.h"

namespace {

struct Xdg {
    QTemporaryDir root;
    QString path(const QString& rel) const { return root.path() + '/' + rel; }
    void write(const QString& rel, const QByteArray& text) const
    {
        // QFile does not create folders, so the parent path, such as usr/share/applications/kde,
        // is made first.
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        // A failed ASSERT only returns from write, which is why gtest allows it in a void helper;
        // the test carries on but is marked failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A new MimeApps is built on every call, so each case sees the files as written and uses its
    // own desktop list.
    tz::MimeApps apps(const QStringList& desktops = {}) const
    {
        return tz::MimeApps(
            {{path("home/.config"), path("etc/xdg")}, {path("home/.local/share"), path("usr/share")}, desktops});
    }
};

// Every entry gets the group header, Type and Name, so the cases differ only in the lines passed
// in.
QByteArray entry(const QByteArray& lines) { return "[Desktop Entry]\nType=Application\nName=X\n" + lines + "\n"; }

}   // namespace

TEST(MimeApps, AHandlerIsFoundAsTheDesktopRulesSay)
{
    Xdg x;
    x.write("usr/share/applications/viewer.desktop", entry("Exec=viewer %f\nMimeType=image/png;text/plain;"));
    x.write("usr/share/applications/kde/editor.desktop", entry("Exec=editor %f\nMimeType=text/x-csrc;"));
    x.write("usr/share/applications/reader.desktop", entry("Exec=reader %f"));
    x.write("usr/share/applications/archiver.desktop", entry("Exec=archiver %f"));
    x.write("usr/share/applications/player.desktop", entry("Exec=player %f\nMimeType=audio/mpeg;"));
    x.write("home/.local/share/applications/player.desktop", entry("Hidden=true"));   // the user's mask
    x.write("usr/share/applications/gone.desktop", entry("Exec=gone\nTryExec=/no/such/program\nMimeType=video/mp4;"));
    // The user's list drops viewer for image/png even though viewer declares it, and makes reader
    // the pdf default although reader declares no MimeType.
    x.write("home/.config/mimeapps.list", "[Removed Associations]\nimage/png=viewer.desktop;\n"
                                          "[Default Applications]\napplication/pdf=reader.desktop\n");
    // A list named after a desktop, here in the system config folder, only counts when that
    // desktop is among the names given to apps.
    x.write("etc/xdg/gnome-mimeapps.list", "[Added Associations]\napplication/zip=archiver.desktop;\n");

    const struct {
        const char* type;
        QStringList desktops;
        QString handler;
    } cases[] = {
        {"text/plain", {}, "viewer.desktop"},
        {"image/png", {}, ""},                                // removed by the user
        {"application/pdf", {}, "reader.desktop"},            // a default need not list the type
        {"text/x-csrc", {}, "kde-editor.desktop"},            // a subfolder's id
        {"audio/mpeg", {}, ""},                               // hidden by the user's entry
        {"video/mp4", {}, ""},                                // its program is not installed
        {"application/zip", {"gnome"}, "archiver.desktop"},   // the desktop's own list
        {"application/zip", {"kde"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(x.apps(c.desktops).handlerFor(QString(c.type)), c.handler) << c.type;

    // A type without a handler of its own takes one of the types it derives from.
    const QMimeDatabase mimes;
    // text/x-c++src has no handler of its own, so the answer comes through its parent text/x-csrc
    // in the MIME database.
    EXPECT_EQ(x.apps().handlerFor(mimes.mimeTypeForName("text/x-c++src")), "kde-editor.desktop");
    // application/x-shellscript reaches viewer only through text/plain further up its chain of
    // parents.
    EXPECT_EQ(x.apps().handlerFor(mimes.mimeTypeForName("application/x-shellscript")), "viewer.desktop");
}

/*
 * Produces the files of a freedesktop menu folder. menuFolderId names the directory entry, and the
 * merge file points back to that name through its Directory element. The merge file nests one Menu
 * element per "/"-separated level of the group and includes launchers by the ids desktopFileId
 * gives.
 */
#include "MenuFolder.h"

namespace kx {
namespace {

QString xml(const QString& text) { return text.toHtmlEscaped(); }

}   // namespace

QString menuFolderId(const QString& group)
{
    QString id = QStringLiteral("kx-");
    // For example, "Games/Demo App" gives "kx-games-demo-app"; non-ASCII letters also become "-".
    for (QChar c : group.toLower()) id += (c.isLetterOrNumber() && c.unicode() < 0x80) ? c : QChar(u'-');
    return id;
}

QString menuDirectoryText(const MenuFolder& f)
{
    // Only the last level is shown, so "Games/Demo App" is named "Demo App".
    QString text = QStringLiteral("[Desktop Entry]\nType=Directory\nName=") + f.name.section(u'/', -1) + u'\n';
    if (!f.icon.isEmpty()) text += QStringLiteral("Icon=") + f.icon + u'\n';
    return text;
}

QString menuMergeText(const MenuFolder& f)
{
    const QStringList levels = f.name.split(u'/', Qt::SkipEmptyParts);
    QString opening, closing;
    QString indent = QStringLiteral("  ");
    // Each level indents two more blanks. For "Games/Demo App" this opens Games and then Demo App,
    // and the closing tags are prepended so that they come out in reverse order.
    for (qsizetype i = 0; i < levels.size(); ++i, indent += QStringLiteral("  ")) {
        opening += indent + QStringLiteral("<Menu>\n") + indent + QStringLiteral("  <Name>") + xml(levels[i]) +
                   QStringLiteral("</Name>\n");
        closing.prepend(indent + QStringLiteral("</Menu>\n"));
    }
    // The Directory and Include elements sit inside the innermost menu, at its indentation.
    QString include = indent + QStringLiteral("<Directory>") + menuFolderId(f.name) +
                      QStringLiteral(".directory</Directory>\n") + indent + QStringLiteral("<Include>\n");
    for (const QString& id : f.desktopIds)
        include += indent + QStringLiteral("  <Filename>") + xml(id) + QStringLiteral("</Filename>\n");
    include += indent + QStringLiteral("</Include>\n");
    return QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                          " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                          "<Menu>\n  <Name>Applications</Name>\n") +
           opening + include + closing + QStringLiteral("</Menu>\n");
}

QString desktopFileId(const QString& applicationsFolder, const QString& launcher)
{
    // Skips the folder and its separator: "/apps" and "/apps/kx/a.desktop" give "kx-a.desktop".
    QString relative = launcher.mid(applicationsFolder.size() + 1);
    return relative.replace(u'/', u'-');
}

}   // namespace kx

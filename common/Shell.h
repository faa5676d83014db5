#pragma once
// Handing things to the desktop: opening addresses, folders and files with their
// registered handler, and starting programs. Tests record instead of opening.
#include <QString>
#include <QStringList>

namespace tz {

class ShellService {
public:
    virtual ~ShellService() = default;
    // False when no handler could be asked (not when the handler later fails).
    virtual bool open(const QString& target) = 0;
    // What the desktop lacks to open TARGET, said for the user; empty when nothing is missing.
    virtual QString missingHandler(const QString& target) = 0;
    // Exit code when waiting, 0 when started detached, -1 when it could not start.
    virtual int start(const QString& program, const QStringList& arguments, bool wait) = 0;
};

// A web address ("http://..."), a mail address ("mailto:..."), a folder or a file.
bool shellOpen(const QString& target);
// The same, and when the desktop has no program for it, a message naming what is missing.
bool shellOpenOrTell(const QString& target);
int startProgram(const QString& program, const QStringList& arguments = {}, bool wait = false);

void setShellService(ShellService* service);

}   // namespace tz

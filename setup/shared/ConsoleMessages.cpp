/*
 * Decides whether a display exists and prints setup messages to the error stream on a single line.
 */
#include "ConsoleMessages.h"

#include <QtGlobal>

#include <cstdio>

namespace kx {

bool displayAvailable()
{
    // Any one of the three being non-empty counts as a display, whatever its value.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return false;
}

void printMessage(const SetupMessage& m, const QString& defaultTitle, const char* end)
{
    // Works on a copy, so m.text keeps its CR LF breaks.
    QString text = m.text;
    // CR LF breaks become spaces to keep the message on one line; the caller's end string follows
    // it.
    std::fprintf(stderr, "%s: %s%s", qUtf8Printable(m.title.isEmpty() ? defaultTitle : m.title),
                 qUtf8Printable(text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))), end);
    std::fflush(stderr);
}

}   // namespace kx

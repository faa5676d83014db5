/*
 * Reports a failure without the window toolkit. The message always goes to the error stream. Only
 * when a display is set and the error stream is not a terminal does it also try zenity, then
 * kdialog, then xmessage, stopping at the first that runs.
 */
#include "PlainMessage.h"
#include "SystemReasons.h"
#include "package/PackageReader.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace kx {
namespace {

bool run(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    // Any normal exit other than 127 counts as shown, so a dialog closed with a non-zero status
    // does not open the next program. A program that could not be started, or that a signal ended,
    // lets the next one try.
    return WIFEXITED(status) && WEXITSTATUS(status) != 127;
}

bool desktopWithoutTerminal()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return ((x && *x) || (wayland && *wayland)) && !::isatty(STDERR_FILENO);
}

}   // namespace

void showPlainMessage(const std::string& title, const std::string& text)
{
    std::string line = text;
    // Only the error stream gets the flattened line; the dialog programs receive the text with its
    // line breaks.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
    std::fflush(stderr);
    if (!desktopWithoutTerminal()) return;
    if (run({"zenity", "--error", "--no-markup", "--title=" + title, "--text=" + text})) return;
    if (run({"kdialog", "--title", title, "--error", text})) return;
    run({"xmessage", "-center", title + ": " + text});
}

void showUnpackFailure(const PackageReader& reader)
{
    const ExtractReport& report = reader.lastExtraction();
    if (report.errorNumber == 0 || report.corrupted) return showPlainMessage("Error", kCorruptedSetupMessage);
    showPlainMessage("Setup", "Error creating file:\n" + reader.lastUnpacked().string() + "\n\n" +
                                  systemReason(report.errorNumber));
}

}   // namespace kx

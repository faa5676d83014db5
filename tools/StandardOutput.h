#pragma once
// Standard output of the command-line tools. A full disk or a closed file often shows
// only when the last buffer is flushed, so the end is checked as well as every write.
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tz::tools {

// Writes every byte; false, with errno telling why, when they did not all go.
inline bool writeOut(const void* data, size_t size) { return std::fwrite(data, 1, size, stdout) == size; }

// Flushes standard output. When anything written to it was lost, says so in one line
// on standard error, "TOOL: cannot write the output: REASON", and returns false.
inline bool finishOutput(const char* tool)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", tool, std::strerror(errno != 0 ? errno : EIO));
    return false;
}

}   // namespace tz::tools

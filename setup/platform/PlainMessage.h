#pragma once
// A message for when the setup's window toolkit cannot be loaded (a damaged package): on
// the error stream as "title: text", and, for a user who started the setup from a file
// manager with no terminal to read, in the desktop's own dialog program when one is there.
#include <string>

namespace kx {

class PackageReader;

// Lines of the text are separated by blanks on the error stream.
void showPlainMessage(const std::string& title, const std::string& text);
// Why payload files the setup runs on could not be unpacked: the system's reason when
// writing one failed, else a damaged package.
void showUnpackFailure(const PackageReader& reader);

}   // namespace kx

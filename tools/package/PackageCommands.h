#pragma once
// The three commands of tz-package. Each writes its report lines to `out` and its
// failures to `err`, and returns the process exit code.
#include <ostream>
#include <string>
#include <vector>

namespace kx {

int createCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int listCommand(const std::string& file, std::ostream& out, std::ostream& err);
int extractCommand(const std::string& file, const std::string& folder, std::ostream& err);

}   // namespace kx

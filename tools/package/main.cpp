// tz-package: builds setup packages for the build and looks into them for tests.
#include "PackageCommands.h"
#include "common/CommandLine.h"
#include "package/MemberPath.h"

#include <algorithm>
#include <iostream>

#include "tools/StandardOutput.h"

namespace {

int usage()
{
    std::cerr << "usage: tz-package create OUTPUT STUB WORKDIR PAYLOAD...\n"
                 "       tz-package list FILE\n"
                 "       tz-package extract FILE DIR\n";
    return 2;
}

int run(const std::vector<std::string>& args)
{
    if (args.size() >= 4 && args[0] == "create")
        return kx::createCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (args.size() == 2 && args[0] == "list") return kx::listCommand(args[1], std::cout, std::cerr);
    if (args.size() == 3 && args[0] == "extract") return kx::extractCommand(args[1], args[2], std::cerr);
    return usage();
}

}   // namespace

int main(int argc, char** argv)
{
    const tz::cli::Parsed args = tz::cli::parse(
        {.command = QStringLiteral("tz-package"),
         .summary = QStringLiteral("Builds setup packages and lists or unpacks their members."),
         .operands = QStringLiteral("create OUTPUT STUB WORKDIR PAYLOAD... | list FILE | extract FILE DIR"),
         .maxOperands = -1},
        argc, argv);
    if (args.exitCode) return *args.exitCode;
    // Standard output is flushed once at the end, where a failure to write it shows with
    // its reason, not whenever a line goes to standard error.
    std::cerr.tie(nullptr);
    // A failure nobody foresaw still ends as one line and exit 1, never as an abort.
    try {
        // The bytes as given: a file name need not be valid text.
        std::vector<std::string> operands(argv + 1, argv + argc);
        if (const auto end = std::find(operands.begin(), operands.end(), "--"); end != operands.end())
            operands.erase(end);
        const int code = run(operands);
        const bool written = tz::tools::finishOutput("tz-package");
        return code != 0 || written ? code : 1;
    } catch (const std::exception& e) {
        std::cerr << "tz-package: " << kx::visibleName(e.what()) << '\n';
    } catch (...) {
        std::cerr << "tz-package: unexpected failure\n";
    }
    return 1;
}

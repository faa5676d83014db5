// tz-package: builds setup packages for the build and looks into them for tests.
#include "PackageCommands.h"

#include <iostream>

namespace {

int usage()
{
    std::cerr << "usage: tz-package create OUTPUT STUB WORKDIR PAYLOAD...\n"
                 "       tz-package list FILE\n"
                 "       tz-package extract FILE DIR\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "create")
        return kx::createCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (args.size() == 2 && args[0] == "list") return kx::listCommand(args[1], std::cout, std::cerr);
    if (args.size() == 3 && args[0] == "extract") return kx::extractCommand(args[1], args[2], std::cerr);
    return usage();
}

// Cabinet extraction on any bytes: no crash, and nothing written outside the destination.
#include "FuzzSandbox.h"
#include "package/Cabinet.h"

#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static kx::fuzz::Sandbox sandbox;
    const kx::fuzz::Sandbox::Scope inside(sandbox);
    const auto root = sandbox.fresh();
    const auto cabinet = root / "input.cab";
    std::ofstream(cabinet, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    kx::listCabinet(cabinet);
    kx::extractCabinet(cabinet, root / "dest");
    sandbox.expectOnlyBelow(root / "dest", cabinet);
    return 0;
}

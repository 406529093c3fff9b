// Uninstall commands: split into words as a shell would, without one ever
// being run, and rewritten from installer to uninstaller.

#include "host/services/uninstall/command.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane::host::services;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)splitCommandLine(text);
    // The rewrite changes one letter at most.
    if (rewriteUninstallCommand(text).size() != text.size()) std::abort();
    return 0;
}

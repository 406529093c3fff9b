#include "host/platform/linux/child_process.h"
#include "uninstall/uninstall_test_support.h"

#include <filesystem>
#include <fstream>

namespace orvane::test {

std::string markerRemovalCommand(TempTree& tree, const std::string& marker) {
    const std::filesystem::path script = tree.root() / "remove marker.sh";
    std::ofstream(script) << "#!/bin/sh\nrm -f -- \"$1\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return "'" + script.string() + "' '" + marker + "'";
}

struct InstalledProgram::Entry {};

// A package the build installs that nothing depends on and the system does
// not need, so that its removal plan allows the removal.
InstalledProgram::InstalledProgram() {
    const auto dpkg = host::platform::runAndCapture({"dpkg-query", "-W", "--", "hyperfine"});
    if (dpkg.exitCode == 0) m_key = "dpkg:hyperfine";
}

InstalledProgram::~InstalledProgram() = default;

std::string absentProgramKey() {
    return "dpkg:orvane-test-absent-package";
}

} // namespace orvane::test

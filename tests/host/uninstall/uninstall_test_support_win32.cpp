/*
 * Gives the uninstall tests a command that deletes a marker file through a batch script, and an
 * uninstall entry that lives as long as the InstalledProgram owning it.
 */
#include "uninstall/uninstall_test_support.h"
#include "uninstall_key_win32.h"

#include <fstream>

namespace orvane::test {

std::string markerRemovalCommand(TempTree& tree, const std::string& marker) {
    const auto script = tree.root() / "remove marker.cmd";
    std::ofstream(script) << "@del \"%~1\"\r\n";
    // Both paths are quoted because the script's name holds a space; %~1 in the script strips the
    // quotes from the marker before del gets it in quotes of its own.
    return "\"" + tree.text("remove marker.cmd") + "\" \"" + marker + "\"";
}

struct InstalledProgram::Entry {
    UninstallKey key{uniqueKeyPrefix() + L"installed"};
};

InstalledProgram::InstalledProgram() : m_entry(std::make_unique<Entry>()) {
    m_key = m_entry->key.id();
}

InstalledProgram::~InstalledProgram() = default;

std::string absentProgramKey() {
    return "OrvaneTestAbsentProgram";
}

} // namespace orvane::test

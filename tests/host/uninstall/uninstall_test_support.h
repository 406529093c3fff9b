#pragma once

// What the uninstall tests need from the platform: an uninstall command of
// the test's own, and the key of a program that is, or is not, installed.

#include "../support/temp_tree.h"

#include <memory>
#include <string>

namespace orvane::test {

// A command that runs a small script, written into tree, which removes the
// marker file.
std::string markerRemovalCommand(TempTree& tree, const std::string& marker);

// The key of a program that stays installed while the object lives: an
// uninstall entry of the test's own on Windows, a package nothing depends on on Linux.
// Empty when the platform has none to offer.
class InstalledProgram {
  public:
    InstalledProgram();
    ~InstalledProgram();
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    const std::string& key() const { return m_key; }

  private:
    struct Entry;
    std::unique_ptr<Entry> m_entry;
    std::string m_key;
};

// The key of a program that is not installed.
std::string absentProgramKey();

} // namespace orvane::test

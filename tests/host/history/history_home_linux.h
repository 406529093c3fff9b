#pragma once

// A user of a test's own for the deletion history: a home trash and a state
// folder inside the test's tree, so that deletions, their records and their
// restores stay there.

#include "host/services/history/history_file.h"
#include "host/services/history/history_record.h"
#include "host/services/trash/trash_linux.h"
#include "support/temp_tree.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orvane::test {

struct HistoryHome {
    TempTree tree;
    host::services::FreedesktopTrash trash{
        host::services::TrashEnvironment{tree.text("data"), ::geteuid(), {}}};
    std::string history = tree.text("state/orvane");

    std::vector<host::services::HistoryRecord> records() const {
        return host::services::parseHistory(host::services::readHistoryText(history));
    }
    // The path of a tree entry as the kernel reaches it (the trash records it so).
    std::string real(const std::string& relative) const {
        return std::filesystem::canonical(tree.root()).string() + "/" + relative;
    }
};

} // namespace orvane::test

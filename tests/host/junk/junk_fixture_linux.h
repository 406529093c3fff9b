#pragma once

// A home with something for every junk category on Linux, its XDG folders,
// a temp folder and the system folders, in one temporary tree ("var" stands
// for /var unless the test names another folder). "now" is two days ahead,
// so that what the test creates is old enough for the temp rule.

#include "host/service_context.h"
#include "host/services/junk/table_linux.h"
#include "host/services/trash/locations.h"
#include "support/temp_tree.h"

#include <optional>
#include <string>

namespace orvane::test {

struct JunkFixture {
    explicit JunkFixture(std::optional<std::string> varFolder = std::nullopt);

    host::services::TrashEnvironment trashEnvironment() const;
    host::ValueMap scan(host::ServiceContext& context) const;

    // Files for every category, of distinct sizes: 5777 bytes of junk in 21
    // items (1500 bytes in 3 of them in the temp folders), and user data
    // beside it that must stay.
    void buildEveryCategory();

    TempTree tree;
    host::services::XdgJunkBases bases;
};

} // namespace orvane::test

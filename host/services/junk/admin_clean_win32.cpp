#include "admin_clean.h"

namespace orvane::host::services {

std::vector<std::string> adminCleanCommand(const std::string&, const std::vector<std::string>&,
                                           const std::vector<std::string>&) {
    return {};
}

// Windows has no elevated run of its own here: what needs an administrator
// stays, reported.
ValueMap cleanAsAdmin(ServiceContext&, const Args& args) {
    ValueList failed;
    for (const auto& path : args.argStringList("paths"))
        failed.emplace_back(path);
    return ValueMap{{"freed", std::int64_t{0}},
                    {"failed", std::move(failed)},
                    {"inTrash", ValueList{}},
                    {"inTrashBytes", std::int64_t{0}},
                    {"ok", false},
                    {"error", "not supported"}};
}

} // namespace orvane::host::services

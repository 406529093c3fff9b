/*
 * Lists what an installed program may have left in the application-data roots. The name and
 * publisher become keys once, then each entry of each root passes the name match and the keep-list
 * before its size is measured. That order leaves the costly size walk to entries that are really
 * listed.
 */
#include "leftovers.h"

#include "../../platform/platform.h"
#include "../keep/keep.h"
#include "leftovers_platform.h"
#include "match.h"

namespace orvane::host::services {

ValueMap appLeftovers(ServiceContext& context, const Args& args) {
    const LeftoverKeys keys =
        leftoverKeys(args.argString("name", ""), args.argString("publisher", ""));
    const std::string profile = platform::profileFolder();
    const KeepRules keep = userKeepRules(args);
    ValueList items;
    for (const std::string& root : leftoverRoots()) {
        if (root.empty()) continue;
        for (const std::string& entry : folderEntryNames(root)) {
            const LeftoverMatch match = matchLeftover(entry, keys);
            if (match == LeftoverMatch::None) continue;
            const std::string path = childPath(root, entry);
            // Checked both ways: the entry may lie under a kept path, or be a folder with a kept
            // path somewhere inside it.
            if (keep.keeps(path) || keep.holdsKept(path)) continue;
            items.emplace_back(ValueMap{
                {"path", path},
                {"name", leftoverDisplayName(path, profile)},
                {"size", platform::pathSize(path, context.cancelFlag())},
                {"weak", match == LeftoverMatch::Weak},
            });
        }
    }
    return ValueMap{{"items", std::move(items)}, {"keepProblems", keepProblemsValue(keep)}};
}

} // namespace orvane::host::services

/*
 * Turns a path given as text into an entry held through an open descriptor of its folder, and
 * measures or removes the entry through that descriptor. DeletionScope gathers approved folders as
 * anchors and kept folders as identities and paths. Its resolve picks the nearest anchor, opens
 * it, walks down name by name and checks the entry found against mounts and kept folders. A
 * DeletionTarget has Parts only when Present, so measure and remove test the state before they
 * touch them.
 */
#include "../deletion_target.h"
#include "../kept_folders.h"
#include "../path_rule.h"
#include "../platform.h"
#include "deletion_target_parts.h"
#include "open_beneath.h"
#include "remove_tree.h"
#include "shown_names.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace orvane::host::platform {
namespace {

using Components = std::vector<std::string>;

// Device and inode name a folder whatever path led to it, so a kept folder is recognised under
// another name too.
struct Identity {
    dev_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const Identity&) const = default;
};

// "/a//b/" gives {"a", "b"}; nothing when a component is "." or "..", which
// would let the text say one folder and the file system reach another.
std::optional<Components> componentsOf(const std::string& path) {
    Components parts;
    std::size_t start = 0;
    while (start < path.size()) {
        // Without a further slash, find gives npos and min turns it into the end of the text;
        // start then passes the size and the loop ends.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part == "." || part == "..") return std::nullopt;
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string textOf(const Components& parts) {
    std::string text;
    for (const auto& part : parts)
        text += "/" + part;
    return text.empty() ? "/" : text;
}

// Compares whole components and is strict: {"a"} holds {"a", "b"}, but neither {"ab"} nor itself.
// The size test also keeps equal within the bounds of path.
bool holds(const Components& folder, const Components& path) {
    return folder.size() < path.size() && std::equal(folder.begin(), folder.end(), path.begin());
}

DeletionTarget withState(TargetState state) {
    return DeletionTarget(state, nullptr);
}

RemovalFault faultOf(const TreeTally& tally) {
    if (tally.complete) return RemovalFault::None;
    // Tested before the error number, so a mount in the tree is reported even when an error was
    // recorded as well.
    if (tally.holdsMount) return RemovalFault::MountInside;
    switch (tally.error) {
    case EACCES:
    case EPERM:
        return RemovalFault::Denied;
    case EBUSY:
    case ETXTBSY:
        return RemovalFault::InUse;
    case EROFS:
        return RemovalFault::ReadOnly;
    default:
        return RemovalFault::Other;
    }
}

} // namespace

DeletionTarget::DeletionTarget(TargetState state, std::unique_ptr<Parts> parts)
    : m_state(state), m_parts(std::move(parts)) {}
DeletionTarget::DeletionTarget(DeletionTarget&&) noexcept = default;
DeletionTarget::~DeletionTarget() = default;

TreeSize DeletionTarget::measure() const {
    if (m_state != TargetState::Present) return {};
    // The walk starts from the descriptor, name and status that resolve recorded, not from the
    // path text; remove does the same with another action.
    const TreeTally tally =
        walkTree(m_parts->folder.get(), m_parts->name, m_parts->info, TreeAction::Measure);
    return TreeSize{tally.bytes, tally.holdsMount};
}

Removal DeletionTarget::remove(const RemovalProgress& progress) const {
    if (m_state != TargetState::Present)
        return m_state == TargetState::Absent ? Removal{} : Removal{false, 0, RemovalFault::Other};
    const TreeTally tally =
        walkTree(m_parts->folder.get(), m_parts->name, m_parts->info, TreeAction::Remove, progress);
    return Removal{tally.complete, tally.bytes, faultOf(tally)};
}

struct DeletionScope::State {
    struct Anchor {
        Components parts;
        // Inside the home: reached from it without following a link.
        bool fromHome = false;
        // An item the host offers whole: it holds nothing that may go, and
        // goes itself, reached from its parent.
        bool wholeItem = false;
    };

    Components home;
    std::vector<Anchor> anchors;
    std::vector<Identity> keptIdentities;
    std::vector<std::string> keptPaths;
    Resolution resolution = availableResolution();

    // The home holds the host's own roots inside it: a link or mount swapped
    // in at one of them is caught on the way down.
    void addAnchor(const std::string& root, bool ownRoot, bool wholeItem) {
        if (!isUsablePath(root)) return;
        auto parts = componentsOf(root);
        // A root of "/" has no components and is dropped here, since it would hold every path. The
        // home is already an anchor when the constructor gets to these roots.
        if (!parts || parts->empty() || *parts == home) return;
        const bool fromHome = holds(home, *parts);
        if (fromHome && ownRoot) return;
        anchors.push_back(Anchor{std::move(*parts), fromHome, wholeItem});
    }

    // The approved folder nearest to the path: the longest that holds it;
    // else, for a cleaning root named itself, the folder that holds it.
    std::optional<Anchor> nearestAnchor(const Components& path) const {
        // With anchors /home/u and /home/u/data, the path /home/u/data/x gets the second.
        // /home/u/data itself gets the first, because an anchor does not hold itself.
        const Anchor* nearest = nullptr;
        for (const auto& anchor : anchors)
            if (!anchor.wholeItem && holds(anchor.parts, path) &&
                (!nearest || anchor.parts.size() > nearest->parts.size()))
                nearest = &anchor;
        if (nearest) return *nearest;
        // For a whole item /srv/cache/item, that exact path gets the anchor /srv/cache, while a
        // path below it gets nothing from this loop. resolve has already refused an empty path, so
        // end() - 1 is valid.
        for (const auto& anchor : anchors)
            if (anchor.wholeItem && anchor.parts == path)
                return Anchor{Components(path.begin(), path.end() - 1), false, false};
        return std::nullopt;
    }

    UniqueFd openAnchor(const Anchor& anchor) const {
        // O_NOFOLLOW turns down a link only as the last name, so links of the system's layout
        // higher up still work.
        if (!anchor.fromHome)
            return UniqueFd(::open(textOf(anchor.parts).c_str(),
                                   O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // The home's own place may pass through links of the system's
        // layout (/home -> /var/home); below it nothing may.
        UniqueFd folder(::open(textOf(home).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        // A failed open leaves folder empty and ends the loop; resolve then reads errno to tell an
        // absent folder from a refused one.
        for (std::size_t i = home.size(); folder && i < anchor.parts.size(); ++i) {
            // An approved folder may itself be a mount point.
            folder = openFolderBeneath(folder.get(), anchor.parts[i], resolution, true);
        }
        return folder;
    }

    bool isKept(const struct statx& info, const std::string& path) const {
        // Both tests are needed: the identity finds a kept folder under another name, the path
        // finds one that could not be read when the scope was made.
        const Identity identity{deviceOf(info), info.stx_ino};
        return std::find(keptIdentities.begin(), keptIdentities.end(), identity) !=
                   keptIdentities.end() ||
               std::find(keptPaths.begin(), keptPaths.end(), path) != keptPaths.end();
    }
};

DeletionScope::DeletionScope(const ApprovedFolders& approved) : m_state(std::make_unique<State>()) {
    const std::string home = profileFolder();
    if (isUsablePath(home)) {
        if (auto parts = componentsOf(home)) {
            m_state->home = std::move(*parts);
            m_state->anchors.push_back(State::Anchor{m_state->home, false, false});
        }
    }
    for (const auto& root : approved.cleaningRoots)
        m_state->addAnchor(root, true, false);
    for (const auto& root : approved.wholeItems)
        m_state->addAnchor(root, true, true);
    for (const auto& root : approved.callerRoots)
        m_state->addAnchor(root, false, false);
    for (auto& folder : keptFolders()) {
        // stat follows links, so a kept folder that is a link adds the identity of the folder it
        // leads to; the link itself is matched by its path.
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0)
            m_state->keptIdentities.push_back(Identity{info.st_dev, info.st_ino});
        m_state->keptPaths.push_back(std::move(folder));
    }
}

DeletionScope::DeletionScope(DeletionScope&&) noexcept = default;
DeletionScope::~DeletionScope() = default;

DeletionTarget DeletionScope::resolve(const std::string& path) const {
    const auto parts = isUsablePath(path) ? componentsOf(path) : std::nullopt;
    if (!parts || parts->empty()) return withState(TargetState::Refused);
    const std::optional<State::Anchor> anchor = m_state->nearestAnchor(*parts);
    if (!anchor) return withState(TargetState::Refused);
    UniqueFd folder = m_state->openAnchor(*anchor);
    if (!folder) return withState(errno == ENOENT ? TargetState::Absent : TargetState::Refused);

    Components reached = anchor->parts;
    // For the anchor /home/u and the path /home/u/a/b, the first turn opens a and the second only
    // records b. The last entry is not opened here, so it may be a file or a link as well as a
    // folder.
    for (std::size_t i = anchor->parts.size(); i < parts->size(); ++i) {
        // The name found in the folder replaces the one in the text, so the kept-folder check and
        // the target's path use the names as reached. An empty result refuses the path.
        std::string name = entryForShownName(folder.get(), (*parts)[i]);
        if (name.empty()) return withState(TargetState::Refused);
        reached.push_back(std::move(name));
        if (i + 1 == parts->size()) break;
        UniqueFd next = openFolderBeneath(folder.get(), reached.back(), m_state->resolution);
        // A file where a folder should be: nothing can be below it.
        if (!next)
            return withState(errno == ENOENT || errno == ENOTDIR ? TargetState::Absent
                                                                 : TargetState::Refused);
        folder = std::move(next);
    }

    auto target = std::make_unique<DeletionTarget::Parts>();
    target->name = reached.back();
    target->path = textOf(reached);
    if (!statEntry(folder.get(), target->name, target->info))
        return withState(errno == ENOENT ? TargetState::Absent : TargetState::Refused);
    if (S_ISDIR(target->info.stx_mode)) {
        struct statx folderInfo {};
        // A bind mount can share the device of the folder around it, so comparing devices is not
        // enough and the mount-root mark is tested too.
        if (::statx(folder.get(), "", AT_EMPTY_PATH, STATX_TYPE, &folderInfo) != 0 ||
            isMountRoot(target->info) || deviceOf(target->info) != deviceOf(folderInfo))
            return withState(TargetState::Refused);
    }
    if (m_state->isKept(target->info, target->path)) return withState(TargetState::Refused);
    // From here on the target hangs on this descriptor: renaming a folder above it does not lead a
    // later removal elsewhere.
    target->folder = std::move(folder);
    return DeletionTarget(TargetState::Present, std::move(target));
}

} // namespace orvane::host::platform

#include "../deletion_target.h"
#include "../kept_folders.h"
#include "../path_rule.h"
#include "deletion_target_parts.h"
#include "entry_handles.h"
#include "remove_tree.h"
#include "text.h"

#include <knownfolders.h>

#include <algorithm>
#include <cwctype>
#include <optional>

namespace orvane::host::platform {
namespace {

constexpr ACCESS_MASK kHoldAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES;

// A path split into its root ("C:" or "\\server\share") and its components.
struct SplitPath {
    std::wstring root;
    std::vector<std::wstring> parts;

    std::wstring text(std::size_t count) const {
        std::wstring text = root;
        for (std::size_t i = 0; i < count; ++i)
            text += L"\\" + parts[i];
        return count == 0 ? text + L"\\" : text;
    }
    std::wstring text() const { return text(parts.size()); }
};

std::wstring lowered(std::wstring text) {
    for (auto& unit : text)
        unit = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
    return text;
}

bool sameName(const std::wstring& a, const std::wstring& b) {
    return lowered(a) == lowered(b);
}

// Nothing for a path the rule refuses, or one with a component that names
// no entry of its own ("." and "..", or a ":" that would reach a stream).
// Names are kept as written: below the approved folder each is opened
// exactly, so "a." is never "a".
std::optional<SplitPath> split(const std::string& path) {
    if (!isUsablePath(path)) return std::nullopt;
    std::wstring wide = toUtf16(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    SplitPath result;
    std::size_t start = 2;
    if (wide[1] == L':') {
        result.root = wide.substr(0, 2);
    } else {
        const std::size_t share = wide.find(L'\\', 2);
        const std::size_t end = std::min(wide.find(L'\\', share + 1), wide.size());
        result.root = wide.substr(0, end);
        start = end;
    }
    while (start < wide.size()) {
        const std::size_t end = std::min(wide.find(L'\\', start), wide.size());
        std::wstring part = wide.substr(start, end - start);
        if (part == L"." || part == L".." || part.find(L':') != std::wstring::npos)
            return std::nullopt;
        if (!part.empty()) result.parts.push_back(std::move(part));
        start = end + 1;
    }
    return result;
}

bool holds(const SplitPath& folder, const SplitPath& path) {
    if (!sameName(folder.root, path.root) || folder.parts.size() >= path.parts.size()) return false;
    for (std::size_t i = 0; i < folder.parts.size(); ++i)
        if (!sameName(folder.parts[i], path.parts[i])) return false;
    return true;
}

DeletionTarget withState(TargetState state) {
    return DeletionTarget(state, nullptr);
}

TargetState stateAfter(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                   error == ERROR_DIRECTORY
               ? TargetState::Absent
               : TargetState::Refused;
}

std::wstring_view withoutTrailingDotsOrSpaces(std::wstring_view name) {
    while (!name.empty() && (name.back() == L'.' || name.back() == L' '))
        name.remove_suffix(1);
    return name;
}

// A name the file system stores otherwise than written, beyond letter case
// (a short 8.3 name), is refused: the text would not say what goes. Trailing
// dots and spaces are left out of the comparison: the entry was opened by
// its exact name, no short name differs from its long one by them alone,
// and Wine reports such names without them.
bool isStoredAs(HANDLE entry, const std::wstring& written) {
    const std::wstring stored = storedNameOf(entry);
    return !stored.empty() && sameName(std::wstring(withoutTrailingDotsOrSpaces(stored)),
                                       std::wstring(withoutTrailingDotsOrSpaces(written)));
}

RemovalFault faultOf(const TreeTally& tally) {
    if (tally.complete) return RemovalFault::None;
    switch (tally.error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return RemovalFault::Denied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return RemovalFault::InUse;
    case ERROR_WRITE_PROTECT:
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
    const TreeTally tally = walkTreeAt(m_parts->entry.get(), L"", TreeAction::Measure);
    return TreeSize{tally.bytes, false};
}

Removal DeletionTarget::remove(const RemovalProgress& progress) const {
    if (m_state != TargetState::Present)
        return m_state == TargetState::Absent ? Removal{} : Removal{false, 0, RemovalFault::Other};
    TreeWalkOptions options;
    options.progress = progress;
    const TreeTally tally = walkTreeAt(m_parts->entry.get(), L"", TreeAction::Remove, options);
    return Removal{tally.complete, tally.bytes, faultOf(tally)};
}

struct DeletionScope::State {
    struct Anchor {
        SplitPath path;
        // The profile or inside it: reached from the profile, opened as the
        // system names it, without passing a link below it.
        bool fromProfile = false;
        // An item the host offers whole: it holds nothing that may go, and
        // goes itself, reached from its parent.
        bool wholeItem = false;
    };

    std::optional<SplitPath> profile;
    std::vector<Anchor> anchors;
    std::vector<std::wstring> keptPaths; // lower-cased
    // The kept folders as entries, and what each leads to when it is a
    // link: a short name, another spelling or a link reaches one of these.
    std::vector<EntryIdentity> keptIdentities;

    // The profile holds the system's cleaning roots inside it: a link or
    // junction swapped in at one of them is caught on the way down.
    void addAnchor(const std::string& root, bool ownRoot, bool wholeItem) {
        auto path = split(root);
        if (!path || path->parts.empty() || (profile && sameName(path->text(), profile->text())))
            return;
        const bool inside = profile && holds(*profile, *path);
        if (inside && ownRoot) return;
        anchors.push_back(Anchor{std::move(*path), inside, wholeItem});
    }

    void addKept(const std::string& folder) {
        const auto path = split(folder);
        if (!path) return;
        keptPaths.push_back(lowered(path->text()));
        for (const bool followLink : {false, true}) {
            const OpenedEntry entry =
                openPath(path->text(), FILE_READ_ATTRIBUTES, kShareAll, followLink);
            if (!entry.handle) continue;
            if (const auto identity = identityOf(entry.handle.get()))
                keptIdentities.push_back(*identity);
        }
    }

    bool isKept(HANDLE entry, const std::wstring& text) const {
        const auto identity = identityOf(entry);
        return !identity ||
               std::find(keptIdentities.begin(), keptIdentities.end(), *identity) !=
                   keptIdentities.end() ||
               std::find(keptPaths.begin(), keptPaths.end(), lowered(text)) != keptPaths.end();
    }

    // The approved folder nearest to the path: the longest that holds it;
    // else, for a cleaning root named itself, the folder that holds it.
    std::optional<Anchor> nearestAnchor(const SplitPath& path) const {
        const Anchor* nearest = nullptr;
        for (const auto& anchor : anchors)
            if (!anchor.wholeItem && holds(anchor.path, path) &&
                (!nearest || anchor.path.parts.size() > nearest->path.parts.size()))
                nearest = &anchor;
        if (nearest) return *nearest;
        for (const auto& anchor : anchors) {
            if (!anchor.wholeItem || !sameName(anchor.path.text(), path.text())) continue;
            SplitPath parent = anchor.path;
            parent.parts.pop_back();
            return Anchor{std::move(parent), false, false};
        }
        return std::nullopt;
    }

    // The folder the walk down starts from, held; and how many of the
    // path's components it stands for. The profile's own place is the
    // system's (it may pass links of its layout); every other approved
    // folder must not be a link itself.
    OpenedEntry openAnchor(const Anchor& anchor, std::size_t& reached) const {
        const SplitPath& start = anchor.fromProfile ? *profile : anchor.path;
        reached = start.parts.size();
        OpenedEntry folder =
            openPath(start.text(), kHoldAccess, kShareNoDelete, anchor.fromProfile);
        if (!folder.handle || anchor.fromProfile) return folder;
        const auto info = attributeTagOf(folder.handle.get());
        if (!info || isLinkEntry(info->FileAttributes, info->ReparseTag) ||
            !(info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return {UniqueHandle(), ERROR_ACCESS_DENIED};
        return folder;
    }
};

DeletionScope::DeletionScope(const ApprovedFolders& approved) : m_state(std::make_unique<State>()) {
    m_state->profile = split(toUtf8(knownFolder(&FOLDERID_Profile)));
    if (m_state->profile) m_state->anchors.push_back(State::Anchor{*m_state->profile, true, false});
    for (const auto& root : approved.cleaningRoots)
        m_state->addAnchor(root, true, false);
    for (const auto& root : approved.wholeItems)
        m_state->addAnchor(root, true, true);
    for (const auto& root : approved.callerRoots)
        m_state->addAnchor(root, false, false);
    for (const auto& folder : keptFolders())
        m_state->addKept(folder);
}

DeletionScope::DeletionScope(DeletionScope&&) noexcept = default;
DeletionScope::~DeletionScope() = default;

DeletionTarget DeletionScope::resolve(const std::string& path) const {
    const auto target = split(path);
    if (!target || target->parts.empty()) return withState(TargetState::Refused);
    const std::optional<State::Anchor> anchor = m_state->nearestAnchor(*target);
    if (!anchor) return withState(TargetState::Refused);

    auto parts = std::make_unique<DeletionTarget::Parts>();
    std::size_t reached = 0;
    OpenedEntry folder = m_state->openAnchor(*anchor, reached);
    if (!folder.handle) return withState(stateAfter(folder.error));
    // Each folder below is opened from the one above, by handle, so nothing
    // swapped in at a name after it was passed can lead elsewhere.
    for (; reached + 1 < target->parts.size(); ++reached) {
        const std::wstring& name = target->parts[reached];
        OpenedEntry next =
            openAt(folder.handle.get(), name, kHoldAccess, kShareNoDelete, EntryShape::Folder);
        if (!next.handle) return withState(stateAfter(next.error));
        const auto info = attributeTagOf(next.handle.get());
        if (!info || isLinkEntry(info->FileAttributes, info->ReparseTag) ||
            !isStoredAs(next.handle.get(), name))
            return withState(TargetState::Refused);
        parts->heldFolders.push_back(std::move(folder.handle));
        folder = std::move(next);
    }

    const std::wstring& name = target->parts.back();
    OpenedEntry entry =
        openAt(folder.handle.get(), name, FILE_READ_ATTRIBUTES, kShareAll, EntryShape::Any);
    if (!entry.handle) return withState(stateAfter(entry.error));
    if (!isStoredAs(entry.handle.get(), name) ||
        m_state->isKept(entry.handle.get(), target->text()))
        return withState(TargetState::Refused);
    parts->heldFolders.push_back(std::move(folder.handle));
    parts->entry = std::move(entry.handle);
    parts->path = target->text();
    return DeletionTarget(TargetState::Present, std::move(parts));
}

} // namespace orvane::host::platform

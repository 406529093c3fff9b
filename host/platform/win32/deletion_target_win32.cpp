#include "../deletion_target.h"
#include "../kept_folders.h"
#include "../path_rule.h"
#include "deletion_target_parts.h"
#include "remove_tree.h"
#include "text.h"

#include <knownfolders.h>

#include <algorithm>
#include <cwctype>
#include <optional>

namespace orvane::host::platform {
namespace {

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

// Nothing for a path the rule refuses, or one with a component that Windows
// would read as another ("." and "..", a name ending in a dot or a space,
// which Windows trims).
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
        if (part == L"." || part == L".." ||
            (!part.empty() && (part.back() == L'.' || part.back() == L' ')))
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

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Opens a folder without following a link or junction and without delete
// sharing; state is set when it cannot be held.
UniqueHandle holdFolder(const std::wstring& path, TargetState& state) {
    UniqueHandle handle(CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!handle) {
        state = isMissing(GetLastError()) ? TargetState::Absent : TargetState::Refused;
    } else if (!GetFileInformationByHandleEx(handle.get(), FileAttributeTagInfo, &info,
                                             sizeof info) ||
               isLinkEntry(info.FileAttributes, info.ReparseTag)) {
        state = TargetState::Refused;
    } else if (!(info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        state = TargetState::Absent;
    }
    return handle;
}

} // namespace

DeletionTarget::DeletionTarget(TargetState state, std::unique_ptr<Parts> parts)
    : m_state(state), m_parts(std::move(parts)) {}
DeletionTarget::DeletionTarget(DeletionTarget&&) noexcept = default;
DeletionTarget::~DeletionTarget() = default;

TreeSize DeletionTarget::measure() const {
    if (m_state != TargetState::Present) return {};
    return TreeSize{measureTreeAt(m_parts->path, m_parts->attributes, m_parts->reparseTag), false};
}

Removal DeletionTarget::remove(const RemovalProgress& progress) const {
    if (m_state != TargetState::Present) return Removal{m_state == TargetState::Absent, 0};
    return removeTreeAt(m_parts->path, m_parts->attributes, m_parts->reparseTag, progress);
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
    std::vector<std::wstring> kept; // lower-cased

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
        if (const auto path = split(folder)) m_state->kept.push_back(lowered(path->text()));
}

DeletionScope::DeletionScope(DeletionScope&&) noexcept = default;
DeletionScope::~DeletionScope() = default;

DeletionTarget DeletionScope::resolve(const std::string& path) const {
    const auto target = split(path);
    if (!target || target->parts.empty()) return withState(TargetState::Refused);
    const std::optional<State::Anchor> anchor = m_state->nearestAnchor(*target);
    if (!anchor) return withState(TargetState::Refused);

    auto parts = std::make_unique<DeletionTarget::Parts>();
    // The profile's own place is the system's; below it, and below every
    // other approved folder, no link or junction is passed.
    std::size_t held = anchor->path.parts.size();
    if (anchor->fromProfile) {
        UniqueHandle profile(CreateFileW(m_state->profile->text().c_str(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!profile) return withState(TargetState::Refused);
        parts->heldFolders.push_back(std::move(profile));
        held = m_state->profile->parts.size() + 1;
    }
    for (std::size_t count = held; count < target->parts.size(); ++count) {
        TargetState state = TargetState::Present;
        UniqueHandle folder = holdFolder(target->text(count), state);
        if (state != TargetState::Present) return withState(state);
        parts->heldFolders.push_back(std::move(folder));
    }

    parts->path = target->text();
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW(parts->path.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return withState(isMissing(GetLastError()) ? TargetState::Absent : TargetState::Refused);
    FindClose(find);
    parts->attributes = entry.dwFileAttributes;
    parts->reparseTag = entry.dwReserved0;
    const std::wstring key = lowered(parts->path);
    if (std::find(m_state->kept.begin(), m_state->kept.end(), key) != m_state->kept.end())
        return withState(TargetState::Refused);
    return DeletionTarget(TargetState::Present, std::move(parts));
}

} // namespace orvane::host::platform

/*
 * Measures or removes one tree with a loop in place of recursion. run opens the top entry and
 * treats it as a folder or a leaf, then calls step until the stack of levels is empty. Each step
 * takes one entry of the deepest folder, or leaves that folder when its listing is used up, so a
 * folder is removed after its contents. Errors collect in m_tally, while keepsEntry travels up the
 * stack to spare folders that cannot be empty.
 */
#include "entry_handles.h"
#include "folder_entries.h"
#include "long_path.h"
#include "remove_tree.h"
#include "text.h"

#include <vector>

namespace orvane::host::platform {
namespace {

constexpr int kFolderRemovalAttempts = 10;
constexpr std::int64_t kFilesPerReport = 256;
constexpr ACCESS_MASK kLookAccess = FILE_READ_ATTRIBUTES;
constexpr ACCESS_MASK kListAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES;
constexpr ACCESS_MASK kDeleteAccess = DELETE | FILE_READ_ATTRIBUTES;

// An entry that vanished by itself is no error to either action.
bool isGone(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// One folder on the way down. Its handle stays open while its children are opened relative to it,
// and next is the index of the entry to take next.
struct Level {
    UniqueHandle folder;
    FolderEntries listing;
    std::size_t next = 0;
    // An entry stayed, so the folder cannot be empty: it is not tried.
    bool keepsEntry = false;
};

// Folders wait on a stack of their own, not the thread's: no depth of tree
// can overflow it.
class TreeWalk {
  public:
    TreeWalk(TreeAction action, const TreeWalkOptions& options)
        : m_action(action), m_options(options) {}

    TreeTally run(HANDLE folder, std::wstring_view name) {
        const OpenedEntry top = openAt(folder, name, kLookAccess, kShareAll, EntryShape::Any);
        if (!top.handle) {
            if (!isGone(top.error) && m_action == TreeAction::Remove) fail(top.error);
            return m_tally;
        }
        const auto info = attributeTagOf(top.handle.get());
        if (!info) return TreeTally{0, false, GetLastError()};
        const bool link = isLinkEntry(info->FileAttributes, info->ReparseTag);
        const bool isFolder = (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !link;
        // Opened again from the handle, not the name: the same entry.
        if (isFolder)
            enter(top.handle.get(), L"");
        else
            leaf(top.handle.get(), L"", link ? 0 : fileSizeOf(top.handle.get()));
        while (!m_levels.empty())
            step();
        return m_tally;
    }

  private:
    void step() {
        if (m_options.cancel && m_options.cancel->load()) {
            m_tally.complete = false;
            // Dropping the levels closes their handles and ends the loop in run.
            m_levels.clear();
            return;
        }
        Level& top = m_levels.back();
        // leave pops the level that `top` refers to, so nothing may follow it here.
        if (top.next == top.listing.entries.size()) return leave();
        // The index moves on before the entry is handled, because entering a folder pushes a level
        // and can move those on the stack.
        const FolderEntry& entry = top.listing.entries[top.next++];
        const std::wstring_view name = top.listing.name(entry);
        const bool link = isLinkEntry(entry.attributes, entry.reparseTag);
        if ((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) && !link) {
            if (m_options.beforeEntering) m_options.beforeEntering(name);
            enter(top.folder.get(), name); // `top` may be stale after this
        } else {
            leaf(top.folder.get(), name, link ? 0 : entry.size);
        }
    }

    void fail(DWORD error) {
        m_tally.complete = false;
        // The first error is kept, as later ones may merely follow from it.
        if (m_tally.error == 0) m_tally.error = error;
    }

    // Marks the level on top of the stack, which must be the parent of the entry that stayed. So
    // enter calls this before it pushes the new level, and leave after it has popped the finished
    // one. For the top entry of the walk there is no parent to mark.
    void lose(DWORD error) {
        fail(error);
        if (!m_levels.empty()) m_levels.back().keepsEntry = true;
    }

    void leaf(HANDLE folder, std::wstring_view name, std::int64_t size) {
        if (m_action == TreeAction::Measure) {
            m_tally.bytes += size;
            return;
        }
        const OpenedEntry entry = openAt(folder, name, kDeleteAccess, kShareAll, EntryShape::Any);
        if (!entry.handle) {
            if (!isGone(entry.error)) lose(entry.error);
            return;
        }
        if (const DWORD error = deleteByHandle(entry.handle.get(), m_posixOffered);
            error != ERROR_SUCCESS)
            return lose(error);
        // Counted after the deletion succeeded, so the tally holds what really went. Folders do
        // not advance the file count: 600 files give two reports, at 256 and at 512.
        m_tally.bytes += size;
        if (++m_removedFiles % kFilesPerReport == 0 && m_options.progress)
            m_options.progress(m_tally.bytes);
    }

    void enter(HANDLE parent, std::wstring_view name) {
        const bool remove = m_action == TreeAction::Remove;
        // The right to delete is asked for now because leave removes the folder through this same
        // handle.
        OpenedEntry opened = openAt(parent, name, remove ? kListAccess | DELETE : kListAccess,
                                    remove ? kShareNoDelete : kShareAll, EntryShape::Folder);
        if (!opened.handle) {
            if (isGone(opened.error)) return;
            // Measuring passes over folders the user may not open.
            if (!remove && opened.error == ERROR_ACCESS_DENIED) return;
            return lose(opened.error);
        }
        // The listing may be older than the entry: a folder swapped for a
        // junction since is removed as the link it now is, never entered.
        const auto info = attributeTagOf(opened.handle.get());
        if (!info) return lose(GetLastError());
        if (isLinkEntry(info->FileAttributes, info->ReparseTag)) {
            if (!remove) return;
            if (const DWORD error = deleteByHandle(opened.handle.get(), m_posixOffered);
                error != ERROR_SUCCESS)
                lose(error);
            return;
        }
        Level level{std::move(opened.handle), {}, 0, false};
        if (!listFolder(level.folder.get(), level.listing, m_scratch)) {
            // This level is not on the stack yet, so lose would mark its parent instead; leave
            // passes the mark up later. Entries listed before the failure are still walked.
            fail(GetLastError());
            level.keepsEntry = true;
        }
        m_levels.push_back(std::move(level));
    }

    void leave() {
        // Moved out before the pop, because the handle is still needed to delete the folder. It
        // closes on return, before the parent's turn comes.
        Level done = std::move(m_levels.back());
        m_levels.pop_back();
        if (m_action == TreeAction::Measure) return;
        if (done.keepsEntry) {
            // The error was recorded when the entry stayed, so just the mark is passed on.
            if (!m_levels.empty()) m_levels.back().keepsEntry = true;
            return;
        }
        if (const DWORD error = removeEmptied(done.folder.get()); error != ERROR_SUCCESS)
            lose(error);
    }

    // Every entry went, but one that another program still holds open may
    // leave its name behind for a moment where deletion is not POSIX.
    DWORD removeEmptied(HANDLE folder) {
        DWORD error = ERROR_SUCCESS;
        for (int attempt = 1; attempt <= kFolderRemovalAttempts; ++attempt) {
            error = deleteByHandle(folder, m_posixOffered);
            // Any other result, success included, is final; a folder that still has entries gets
            // ten tries with a short sleep after each.
            if (error != ERROR_DIR_NOT_EMPTY) return error;
            Sleep(1);
        }
        return error;
    }

    TreeAction m_action;
    // A reference, so the options must outlive the walk; walkTreeAt runs it to its end within one
    // expression.
    const TreeWalkOptions& m_options;
    std::vector<Level> m_levels;
    // One buffer serves every level, since each listing is copied out of it before the next folder
    // is read.
    std::vector<char> m_scratch;
    TreeTally m_tally;
    std::int64_t m_removedFiles = 0;
    bool m_posixOffered = true;
};

} // namespace

TreeTally walkTreeAt(HANDLE folder, std::wstring_view name, TreeAction action,
                     const TreeWalkOptions& options) {
    return TreeWalk(action, options).run(folder, name);
}

// False covers doubt as well as presence: a path without an extended form, or one whose attributes
// cannot be read for a reason such as denied access, is not reported absent. An empty path is.
bool isAbsent(const std::string& path) {
    if (path.empty()) return true;
    const std::wstring extended = extendedPath(toUtf16(path));
    if (extended.empty()) return false;
    if (GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    return isGone(GetLastError());
}

} // namespace orvane::host::platform

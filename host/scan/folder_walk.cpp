#include "folder_walk.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace orvane::host::scan {
namespace {

using platform::FolderRead;

// Four threads keep a fast disk busy; more only queue up behind one another
// in the file system.
constexpr unsigned kMostThreads = 4;
constexpr unsigned kMostPinned = 64;

// Folders held open for the subfolders still waiting in them. Past this
// many, a subfolder is reached again from the root by its path below it: a
// deep tree that leaves a folder to visit at every level would otherwise
// hold one descriptor per level and meet the process's limit.
constexpr int kMostHeldFolders = 64;

// An open folder that waiting subfolders are read through, counted while
// it lives.
class HeldFolder {
  public:
    HeldFolder(platform::FolderHandle handle, std::atomic<int>& held)
        : m_handle(std::move(handle)), m_held(held) {
        ++m_held;
    }
    ~HeldFolder() { --m_held; }
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    const platform::OpenFolder* handle() const { return m_handle.get(); }

  private:
    platform::FolderHandle m_handle;
    std::atomic<int>& m_held;
};

struct PendingFolder {
    // Kept open until every subfolder listed in it has been opened; null
    // for the root.
    std::shared_ptr<const HeldFolder> parent;
    // A name in parent, or, when parent is the root held for a folder
    // further down, the path below the root.
    std::string name;
    std::string path;
    void* token = nullptr;
};

class Walk {
  public:
    Walk(platform::WalkRules rules, const std::atomic<bool>& cancel, FolderVisitor& visitor)
        : m_rules(rules), m_cancel(cancel), m_visitor(visitor) {}

    void run(const std::string& root, void* rootToken, unsigned threads);

  private:
    void work(unsigned worker);
    std::shared_ptr<const HeldFolder> holderFor(bool isRoot, platform::FolderHandle opened);
    std::string pathBelowRoot(const std::string& path) const;
    bool take(PendingFolder& folder);
    void finish(FolderRead read, std::vector<PendingFolder>& found);
    void stop();

    platform::WalkRules m_rules;
    const std::atomic<bool>& m_cancel;
    FolderVisitor& m_visitor;
    std::mutex m_lock;
    std::condition_variable m_wake;
    // Last in, first out: the walk stays close to depth first, so few
    // folders wait and few parents stay open.
    std::vector<PendingFolder> m_pending;
    unsigned m_busy = 0;
    bool m_stopped = false;
    std::atomic<int> m_held{0};
    // Set by the thread that reads the root, before any other folder is
    // handed out.
    std::shared_ptr<const HeldFolder> m_root;
    std::string m_rootPath;
};

void Walk::run(const std::string& root, void* rootToken, unsigned threads) {
    m_rootPath = root;
    m_pending.push_back(PendingFolder{nullptr, {}, root, rootToken});
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(threads);
    const auto guarded = [this, &failures](unsigned worker) {
        try {
            work(worker);
        } catch (...) {
            failures[worker] = std::current_exception();
            stop();
        }
    };
    for (unsigned worker = 1; worker < threads; ++worker) {
        try {
            helpers.emplace_back(guarded, worker);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the walk goes on with fewer
        }
    }
    guarded(0);
    for (auto& helper : helpers)
        helper.join();
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

void Walk::work(unsigned worker) {
    platform::FolderListing listing;
    std::vector<void*> tokens;
    std::vector<PendingFolder> found;
    PendingFolder folder;
    while (take(folder)) {
        platform::FolderHandle opened;
        const FolderRead read =
            platform::readFolder(folder.parent ? folder.parent->handle() : nullptr, folder.name,
                                 folder.path, m_rules, m_cancel, listing, opened);
        const bool isRoot = !folder.parent;
        folder.parent.reset();
        tokens.clear();
        if (read == FolderRead::Listed || read == FolderRead::Cancelled)
            m_visitor.visit(worker, WalkedFolder{folder.path, folder.token}, listing, tokens);
        found.clear();
        if (read == FolderRead::Listed && !listing.folders.empty()) {
            const auto holder = holderFor(isRoot, std::move(opened));
            const bool throughRoot = !isRoot && holder == m_root;
            const std::string below = throughRoot ? pathBelowRoot(folder.path) : std::string();
            // Reversed, so the first one listed is the first one taken.
            for (size_t i = listing.folders.size(); i-- > 0;) {
                const std::string_view name = listing.name(listing.folders[i]);
                found.push_back(PendingFolder{
                    holder, throughRoot ? platform::joinPath(below, name) : std::string(name),
                    platform::joinPath(folder.path, name),
                    i < tokens.size() ? tokens[i] : nullptr});
            }
        }
        finish(read, found);
    }
}

std::shared_ptr<const HeldFolder> Walk::holderFor(bool isRoot, platform::FolderHandle opened) {
    if (isRoot) {
        m_root = std::make_shared<const HeldFolder>(std::move(opened), m_held);
        return m_root;
    }
    if (m_held.load() < kMostHeldFolders)
        return std::make_shared<const HeldFolder>(std::move(opened), m_held);
    return m_root;
}

std::string Walk::pathBelowRoot(const std::string& path) const {
    std::string_view below = std::string_view(path).substr(m_rootPath.size());
    while (!below.empty() && (below.front() == '/' || below.front() == '\\'))
        below.remove_prefix(1);
    return std::string(below);
}

bool Walk::take(PendingFolder& folder) {
    std::unique_lock lock(m_lock);
    m_wake.wait(lock, [this] { return m_stopped || !m_pending.empty() || m_busy == 0; });
    if (m_cancel.load()) m_stopped = true;
    if (m_stopped || m_pending.empty()) {
        m_wake.notify_all();
        return false;
    }
    folder = std::move(m_pending.back());
    m_pending.pop_back();
    ++m_busy;
    return true;
}

void Walk::finish(FolderRead read, std::vector<PendingFolder>& found) {
    std::lock_guard lock(m_lock);
    --m_busy;
    if (read == FolderRead::Failed || read == FolderRead::Cancelled) m_stopped = true;
    for (auto& folder : found)
        m_pending.push_back(std::move(folder));
    m_wake.notify_all();
}

void Walk::stop() {
    std::lock_guard lock(m_lock);
    m_stopped = true;
    m_wake.notify_all();
}

} // namespace

unsigned scanThreads() {
    if (const char* pinned = std::getenv("ORVANE_SCAN_THREADS")) {
        unsigned count = 0;
        const char* end = pinned + std::strlen(pinned);
        if (std::from_chars(pinned, end, count).ptr == end && count >= 1 && count <= kMostPinned)
            return count;
    }
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
}

void walkFolders(const std::string& root, void* rootToken, platform::WalkRules rules,
                 const std::atomic<bool>& cancel, unsigned threads, FolderVisitor& visitor) {
    Walk(rules, cancel, visitor).run(root, rootToken, std::max(threads, 1u));
}

} // namespace orvane::host::scan

#include "folder_walk.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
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

struct PendingFolder {
    // Kept open until every subfolder listed in it has been opened.
    platform::FolderHandle parent;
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
};

void Walk::run(const std::string& root, void* rootToken, unsigned threads) {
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
        const FolderRead read = platform::readFolder(folder.parent.get(), folder.name, folder.path,
                                                     m_rules, m_cancel, listing, opened);
        folder.parent.reset();
        tokens.clear();
        if (read == FolderRead::Listed || read == FolderRead::Cancelled)
            m_visitor.visit(worker, WalkedFolder{folder.path, folder.token}, listing, tokens);
        found.clear();
        if (read == FolderRead::Listed) {
            // Reversed, so the first one listed is the first one taken.
            for (size_t i = listing.folders.size(); i-- > 0;) {
                const std::string_view name = listing.name(listing.folders[i]);
                found.push_back(PendingFolder{opened, std::string(name),
                                              platform::joinPath(folder.path, name),
                                              i < tokens.size() ? tokens[i] : nullptr});
            }
        }
        finish(read, found);
    }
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

#pragma once

// The progress of a scan's walk: the files (and bytes) seen so far by all the
// walk's threads, offered to the context on every n-th file with that file's
// path. A thread opens one FolderPass per folder and tells it of each file;
// the pass adds its bytes to the shared total when it ends.

#include "../platform/folder_listing.h"
#include "../service_context.h"
#include "walk_counter.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::host::scan {

class WalkProgress {
  public:
    // Events carry the bytes seen only when withBytes is set (0 otherwise).
    WalkProgress(ServiceContext& context, std::string_view task, std::int64_t every, bool withBytes)
        : m_context(context), m_task(task), m_every(every), m_withBytes(withBytes) {}

    class FolderPass {
      public:
        FolderPass(WalkProgress& progress, const std::string& folderPath, std::size_t files)
            : m_progress(progress), m_folderPath(folderPath),
              m_batch(progress.m_files.start(files)) {}
        ~FolderPass() { m_progress.m_bytes += m_bytes; }
        FolderPass(const FolderPass&) = delete;
        FolderPass& operator=(const FolderPass&) = delete;

        void seeFile(std::string_view name, std::int64_t size) {
            const std::int64_t seen = m_batch.next();
            m_bytes += size;
            if (seen % m_progress.m_every != 0) return;
            const std::int64_t bytes =
                m_progress.m_withBytes ? m_progress.m_bytes.load() + m_bytes : 0;
            m_progress.m_context.emitProgress(
                m_progress.m_task, platform::joinPath(m_folderPath, name),
                static_cast<std::uint64_t>(seen), static_cast<std::uint64_t>(bytes), false);
        }

      private:
        WalkProgress& m_progress;
        const std::string& m_folderPath;
        WalkCounter::Batch m_batch;
        std::int64_t m_bytes = 0;
    };

    std::int64_t files() const { return m_files.value(); }
    std::int64_t bytes() const { return m_bytes.load(); }

  private:
    ServiceContext& m_context;
    std::string_view m_task;
    std::int64_t m_every;
    bool m_withBytes;
    WalkCounter m_files;
    std::atomic<std::int64_t> m_bytes{0};
};

} // namespace orvane::host::scan

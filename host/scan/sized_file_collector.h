#pragma once

// The walk's visitor for the scans that look for files of at least a minimum
// size (the large files, the duplicate candidates): each walking thread keeps
// its own list, so that no lock is taken per file, and the walk's progress
// and cancellation are honoured the same way in both.
//
// Contract: make(folderPath, listing, file) turns a file that passed into the
// caller's record; trim(list) runs after each addition to one thread's list
// and may shrink it. takeAll() once the walk has returned. A file the
// keep-list keeps is never made.

#include "../platform/folder_listing.h"
#include "../service_context.h"
#include "../services/keep/keep_rules.h"
#include "folder_walk.h"
#include "walk_progress.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace orvane::host::scan {

template <typename Make, typename Trim> class SizedFileCollector final : public FolderVisitor {
  public:
    using Found = std::invoke_result_t<Make, const std::string&, const platform::FolderListing&,
                                       const platform::ListedEntry&>;

    struct Progress {
        std::string_view task;
        std::int64_t every = 0;
        bool withBytes = false;
    };

    SizedFileCollector(ServiceContext& context, Progress progress, std::int64_t minSize,
                       const services::KeepRules& keep, unsigned workers, Make make, Trim trim)
        : m_context(context),
          m_progress(context, progress.task, progress.every, progress.withBytes),
          m_minSize(minSize), m_keep(keep), m_found(workers), m_make(std::move(make)),
          m_trim(std::move(trim)) {}

    void visit(unsigned worker, const WalkedFolder& folder, const platform::FolderListing& listing,
               std::vector<void*>&) override {
        auto& found = m_found[worker];
        WalkProgress::FolderPass pass(m_progress, folder.path, listing.files.size());
        for (const auto& file : listing.files) {
            if (m_context.cancelRequested()) break;
            pass.seeFile(listing.name(file), file.size);
            if (file.size < m_minSize) continue;
            if (!m_keep.empty() &&
                m_keep.keeps(platform::joinPath(folder.path, listing.name(file))))
                continue;
            found.push_back(m_make(folder.path, listing, file));
            m_trim(found);
        }
    }

    std::int64_t filesSeen() const { return m_progress.files(); }
    std::int64_t bytesSeen() const { return m_progress.bytes(); }

    std::vector<Found> takeAll() {
        std::vector<Found> all;
        for (auto& found : m_found)
            std::move(found.begin(), found.end(), std::back_inserter(all));
        return all;
    }

  private:
    ServiceContext& m_context;
    WalkProgress m_progress;
    std::int64_t m_minSize;
    const services::KeepRules& m_keep;
    std::vector<std::vector<Found>> m_found;
    Make m_make;
    Trim m_trim;
};

} // namespace orvane::host::scan

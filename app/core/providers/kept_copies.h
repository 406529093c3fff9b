#pragma once

// Which copies a deletion of duplicates leaves in place: the choice "keep
// the copies in this folder", and the check, just before a deletion, that
// each group still has a copy on disk as the scan saw it. Between the scan
// and the deletion the user may have edited, moved or deleted the copy that
// was to stay; deleting the others then would lose the content.
//
// Contract: pure functions of their arguments, except stillAsScanned, which
// reads the disk (never through a link) and is meant for a worker thread.

#include "core/native/duplicate_group.h"
#include "path_selection.h"

#include <functional>

namespace orvane::app {

// Whether the file is on disk as the scan reported it: a regular file, not
// a link, of the same size and modification time (whole seconds).
bool stillAsScanned(const FileItem& file);
using FileCheck = std::function<bool(const FileItem&)>;

// Whether `path` lies inside `folder`, at any depth.
bool isInsideFolder(const QString& path, const QString& folder);

// In each group with at least one file inside `folder`: every file outside
// it selected, those inside not. Other groups keep their selection.
PathSelection keepCopiesIn(const QList<DuplicateGroup>& groups, const PathSelection& selection,
                           const QString& folder);

struct HeldBack {
    QSet<QString> paths;
    int groups = 0;
};

// The selected files of each group that has some, but no unselected file
// that `check` accepts: deleting them now could leave no copy at all.
HeldBack withoutKeptCopy(const QList<DuplicateGroup>& groups, const PathSelection& selection,
                         const FileCheck& check);

} // namespace orvane::app

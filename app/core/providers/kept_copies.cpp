/*
 * Decides which duplicates a deletion may take. keepCopiesIn() rewrites a selection so that the
 * copies in one folder stay, and withoutKeptCopy() finds the selected files of groups where no
 * unselected copy passes a check. stillAsScanned() has the form of that check and compares the
 * disk with the scan's record.
 */
#include "kept_copies.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace orvane::app {
namespace {

#if defined(Q_OS_WIN)
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

} // namespace

bool stillAsScanned(const FileItem& file) {
    const QFileInfo info(file.path);
    // The scan never follows a link, so a link here is not the file it found.
    if (info.isSymLink() || info.isJunction()) return false;
    return info.isFile() && info.size() == file.size &&
           info.lastModified().toSecsSinceEpoch() == file.modified;
}

bool isInsideFolder(const QString& path, const QString& folder) {
    QString prefix = QDir::fromNativeSeparators(folder);
    // "/data//" is cut to "/data" and then gets one slash back, so "/database/x" does not count as
    // inside. A lone "/" stays. An empty folder must stop here, or it would turn into "/" and
    // match every path from the root.
    while (prefix.size() > 1 && prefix.endsWith(u'/'))
        prefix.chop(1);
    if (prefix.isEmpty()) return false;
    // "C:" and "/" stand for the roots that hold every path below them.
    if (!prefix.endsWith(u'/')) prefix += u'/';
    const QString candidate = QDir::fromNativeSeparators(path);
    return candidate.size() > prefix.size() && candidate.startsWith(prefix, kPathCase);
}

PathSelection keepCopiesIn(const QList<DuplicateGroup>& groups, const PathSelection& selection,
                           const QString& folder) {
    QSet<QString> inside;
    QStringList outside;
    for (const DuplicateGroup& group : groups) {
        // The set spans all groups, so its growth past this size shows that the current group has
        // a copy in the folder.
        const auto first = inside.size();
        QStringList rest;
        for (const FileItem& file : group.files) {
            if (isInsideFolder(file.path, folder))
                inside.insert(file.path);
            else
                rest.append(file.path);
        }
        if (inside.size() > first) outside += rest;
    }
    // Paths that stay selected keep their place in the order; add() skips those already there.
    PathSelection next = selection.without(inside);
    for (const QString& path : outside)
        next.add(path);
    return next;
}

HeldBack withoutKeptCopy(const QList<DuplicateGroup>& groups, const PathSelection& selection,
                         const FileCheck& check) {
    HeldBack held;
    for (const DuplicateGroup& group : groups) {
        QStringList selected;
        bool kept = false;
        for (const FileItem& file : group.files) {
            // With A selected, B changed and C intact, C passes and A may go. With C selected too,
            // only B is checked, so A and C are both held back as one group.
            if (selection.contains(file.path))
                selected.append(file.path);
            else if (!kept)
                kept = check(file);
        }
        if (selected.isEmpty() || kept) continue;
        ++held.groups;
        for (const QString& path : selected)
            held.paths.insert(path);
    }
    return held;
}

} // namespace orvane::app

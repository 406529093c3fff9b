/*
 * Keeps a list for the order and a hash set for quick lookup; each change must update both, or
 * contains() and paths() would disagree.
 */
#include "path_selection.h"

namespace orvane::app {

PathSelection::PathSelection(const QStringList& paths) {
    for (const QString& path : paths)
        add(path);
}

void PathSelection::add(const QString& path) {
    if (m_index.contains(path)) return;
    m_index.insert(path);
    m_paths.append(path);
}

void PathSelection::remove(const QString& path) {
    // An absent path ends here, without a search through the list.
    if (!m_index.remove(path)) return;
    m_paths.removeOne(path);
}

PathSelection PathSelection::without(const QSet<QString>& removed) const {
    PathSelection kept;
    for (const QString& path : m_paths)
        if (!removed.contains(path)) kept.add(path);
    return kept;
}

} // namespace orvane::app

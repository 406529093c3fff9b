#pragma once

// A set of paths that remembers the order in which they were added.

#include <QSet>
#include <QStringList>

namespace orvane::app {

class PathSelection {
  public:
    PathSelection() = default;
    // Repeated paths count once, at their first place.
    explicit PathSelection(const QStringList& paths);

    bool contains(const QString& path) const { return m_index.contains(path); }
    bool isEmpty() const { return m_paths.isEmpty(); }
    qsizetype size() const { return m_paths.size(); }
    const QStringList& paths() const { return m_paths; }

    void add(const QString& path);
    void remove(const QString& path);
    PathSelection without(const QSet<QString>& removed) const;

    bool operator==(const PathSelection& other) const { return m_paths == other.m_paths; }

  private:
    QStringList m_paths;
    QSet<QString> m_index;
};

} // namespace orvane::app

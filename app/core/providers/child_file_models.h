#pragma once

// The file lists inside the rows of a list model (a junk category's items, a
// duplicate group's files), one FileItemModel per row, kept in step with the
// rows and with the tool's selection.

#include "file_item_model.h"

#include <vector>

namespace orvane::app {

class ChildFileModels {
  public:
    explicit ChildFileModels(QObject* owner) : m_owner(owner) {}

    FileItemModel* at(int row) const { return m_models.at(size_t(row)); }
    void reset(const std::vector<QList<FileItem>>& lists);
    void remove(int first, int last);
    void update(int row, const QList<FileItem>& items);
    void setSelection(const PathSelection& selection);

  private:
    QObject* m_owner;
    std::vector<FileItemModel*> m_models;
    PathSelection m_selection;
};

} // namespace orvane::app

/*
 * Keeps one file model per row, in row order, so the owner must report each reset, removal and
 * change of its rows. Discarded models go through deleteLater(), as a view may still be using
 * them.
 */
#include "child_file_models.h"

namespace orvane::app {

void ChildFileModels::reset(const std::vector<QList<FileItem>>& lists) {
    for (FileItemModel* model : m_models)
        model->deleteLater();
    m_models.clear();
    for (const QList<FileItem>& items : lists) {
        auto* model = new FileItemModel(m_owner);
        model->replace(items);
        // A new model has to be given the current selection, stored earlier by setSelection().
        model->setSelection(m_selection);
        m_models.push_back(model);
    }
}

void ChildFileModels::remove(int first, int last) {
    const auto begin = m_models.begin() + first;
    // The last row is included: 2 to 4 removes three models.
    const auto end = m_models.begin() + last + 1;
    for (auto it = begin; it != end; ++it)
        (*it)->deleteLater();
    m_models.erase(begin, end);
}

void ChildFileModels::update(int row, const QList<FileItem>& items) {
    at(row)->replace(items);
}

void ChildFileModels::setSelection(const PathSelection& selection) {
    m_selection = selection;
    for (FileItemModel* model : m_models)
        model->setSelection(selection);
}

} // namespace orvane::app

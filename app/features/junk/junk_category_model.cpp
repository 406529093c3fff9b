/*
 * Presents the junk categories as list rows and works out the smallest change that brings the rows
 * up to date. sync() compares the ids of the old and new lists: pure removals are made run by run,
 * and other differences reset the model. m_categories and m_selectedCounts run in parallel, one
 * entry per row, and must change together, because data() reads both by the same row number.
 */
#include "junk_category_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/theme/theme.h"
#include "junk_rules.h"
#include "row_removals.h"

namespace orvane::app {
namespace {

QList<QString> idsOf(const QList<JunkCategory>& categories) {
    QList<QString> ids;
    ids.reserve(categories.size());
    for (const JunkCategory& category : categories)
        ids.append(category.id);
    return ids;
}

// Done once per sync and kept, so that data() need not walk a category's items each time a view
// asks for the check state.
int countSelected(const JunkCategory& category, const Selection& selected) {
    int count = 0;
    for (const FileItem& item : category.items)
        if (selected.contains(item.path)) ++count;
    return count;
}

} // namespace

QString categoryName(const QString& categoryId) {
    return I18n::instance().trPlatform(QStringLiteral("junk.cat.") + categoryId);
}

// The Windows-specific hint first (with this platform's variant of it), then
// the general one.
QString categoryHint(const QString& categoryId) {
    const I18n& languages = I18n::instance();
    const QString specific = QStringLiteral("junk.catHintWin.") + categoryId;
    // The specific hint counts as present under its plain key or its platform variant, since
    // trPlatform can be given either. Testing the plain key alone would miss a hint that exists
    // just as a variant.
    if (languages.texts().text(specific) || languages.texts().text(specific + platformKeySuffix()))
        return languages.trPlatform(specific);
    return languages.trPlatform(QStringLiteral("junk.catHint.") + categoryId);
}

int JunkCategoryModel::rowCount(const QModelIndex& parent) const {
    // A list row has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_categories.size());
}

QVariant JunkCategoryModel::data(const QModelIndex& index, int role) const {
    // Refuses invalid and out-of-range indexes, which keeps the at() calls below within both
    // lists.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const JunkCategory& category = m_categories.at(index.row());
    const Translations& texts = I18n::instance().texts();
    switch (role) {
    case CategoryIdRole:
        return category.id;
    case NameRole:
        return categoryName(category.id);
    case HintRole:
        return categoryHint(category.id);
    case IconNameRole:
        return junk::categoryIcon(category.id);
    case TintRole:
        // The colour goes by row, not by category, so the rows after a removed one take new
        // colours. The dataChanged at the end of sync() covers that.
        return Theme::instance()->categoryColor(index.row());
    case SizeTextRole:
        return fmtBytes(texts, category.size);
    case CountTextRole:
        return texts.tr(QStringLiteral("common.items"),
                        {{QStringLiteral("count"), fmtCount(texts, category.items.size())}});
    case CheckStateRole:
        return junk::categoryCheckState(m_selectedCounts.at(index.row()),
                                        static_cast<int>(category.items.size()));
    default:
        return {};
    }
}

QHash<int, QByteArray> JunkCategoryModel::roleNames() const {
    return {{CategoryIdRole, "categoryId"},
            {NameRole, "name"},
            {HintRole, "hint"},
            {IconNameRole, "iconName"},
            {TintRole, "tint"},
            {SizeTextRole, "sizeText"},
            {CountTextRole, "countText"},
            {CheckStateRole, "checkState"}};
}

void JunkCategoryModel::sync(const QList<JunkCategory>& categories, const Selection& selected) {
    QList<int> counts;
    counts.reserve(categories.size());
    for (const JunkCategory& category : categories)
        counts.append(countSelected(category, selected));

    const auto runs = junk::removedRuns(idsOf(m_categories), idsOf(categories));
    // No value means that the new list cannot be reached by removing rows. That differs from an
    // empty set of runs, which goes on below and refreshes the rows in place.
    if (!runs) {
        beginResetModel();
        m_categories = categories;
        m_selectedCounts = counts;
        endResetModel();
        return;
    }
    // `first` and `last` are both inclusive, so 2 to 4 removes 4 - 2 + 1 = 3 rows. Each run has to
    // fit the list as it stands at its turn, so keep the order that removedRuns gives.
    for (const auto& [first, last] : *runs) {
        beginRemoveRows({}, first, last);
        m_categories.remove(first, last - first + 1);
        m_selectedCounts.remove(first, last - first + 1);
        endRemoveRows();
    }
    // The rows left still hold the old sizes and counts, so the new lists replace them whole. The
    // row count must already match here, as no insert or removal is announced.
    m_categories = categories;
    m_selectedCounts = counts;
    // No roles are named, which tells views to read all of them again, texts in a new language
    // included. An empty list has no first or last index to report.
    if (!m_categories.isEmpty()) emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace orvane::app

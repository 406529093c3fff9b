/*
 * Presents the children of the page model's shown node as sorted rows. The model copies no nodes:
 * it holds only m_order, a list of child indices, and data() looks each node up in the page model
 * when a view asks. A new shown node, a new sort or a new page model goes through reorder(), which
 * rebuilds that list inside a model reset. Changes to marks or language leave the order alone and
 * only announce that the rows' contents changed.
 */
#include "disk_list_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"

namespace orvane::app {
namespace {

// Share falls through to Size because the rows' shares are all taken against the same shown node,
// so both columns give one order. sortBy and headerName compare columns through this mapping for
// the same reason.
disk::ListColumn ruleColumn(DiskListModel::Column column) {
    switch (column) {
    case DiskListModel::Name:
        return disk::ListColumn::Name;
    case DiskListModel::Files:
        return disk::ListColumn::Files;
    case DiskListModel::Modified:
        return disk::ListColumn::Modified;
    case DiskListModel::Size:
    case DiskListModel::Share:
        break;
    }
    return disk::ListColumn::Size;
}

QString translated(const char* key) {
    return I18n::instance().tr(QString::fromLatin1(key));
}

} // namespace

DiskListModel::DiskListModel(QObject* parent) : QAbstractListModel(parent) {}

// The old page model is disconnected first, or its signals would go on resetting a list that no
// longer shows it. Null is accepted: reorder() then leaves the list empty.
void DiskListModel::setDisk(DiskPageModel* disk) {
    if (disk == m_disk) return;
    if (m_disk) disconnect(m_disk, nullptr, this, nullptr);
    m_disk = disk;
    if (m_disk) {
        connect(m_disk, &DiskPageModel::shownChanged, this, &DiskListModel::reorder);
        // The chosen and failed marks, and the language of every text.
        connect(m_disk, &DiskPageModel::changed, this, [this] {
            // An empty list has no first or last row to name, so nothing is announced for it.
            if (!m_order.empty()) emit dataChanged(index(0), index(rowCount() - 1));
        });
    }
    reorder();
    emit diskChanged();
}

// m_order may change only between the begin and end calls, so that views drop their old rows
// before the new ones are read. Without a page model or a shown node the order becomes empty.
void DiskListModel::reorder() {
    beginResetModel();
    const DiskNode* shown = m_disk ? m_disk->shownNode() : nullptr;
    m_order =
        shown ? disk::listOrder(*shown, ruleColumn(m_column), m_descending) : std::vector<int>{};
    endResetModel();
}

void DiskListModel::sortBy(int column) {
    // The column arrives from QML as a plain int, so it is checked before the cast to the enum.
    if (column < Name || column > Modified) return;
    const auto next = static_cast<Column>(column);
    const bool sameOrder = ruleColumn(next) == ruleColumn(m_column);
    // From the initial Size descending, Share maps to the same order and flips it to ascending.
    // Name then starts ascending, and Modified after it starts descending.
    m_descending = sameOrder ? !m_descending : next != Name;
    m_column = next;
    reorder();
    emit sortChanged();
}

int DiskListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

// Searches the order from the front, and gives -1 for a child that is not in it.
int DiskListModel::rowOf(int child) const {
    const auto found = std::find(m_order.begin(), m_order.end(), child);
    return found == m_order.end() ? -1 : static_cast<int>(found - m_order.begin());
}

int DiskListModel::childAt(int row) const {
    return row < 0 || row >= rowCount() ? -1 : m_order[static_cast<size_t>(row)];
}

QString DiskListModel::headerText(int column) const {
    // Indexed by the Column value, so the keys must stay in the enum's order.
    static constexpr const char* keys[] = {"disk.columnName", "disk.columnSize", "disk.columnShare",
                                           "disk.columnFiles", "disk.columnModified"};
    return column < Name || column > Modified ? QString() : translated(keys[column]);
}

QString DiskListModel::headerName(int column) const {
    const QString name = headerText(column);
    if (name.isEmpty()) return {};
    // Compared by rule rather than by column, so Size and Share both read as sorted when either
    // was picked.
    if (ruleColumn(static_cast<Column>(column)) != ruleColumn(m_column)) return name;
    return name + translated("common.spokenSeparator") +
           translated(m_descending ? "disk.sortedDown" : "disk.sortedUp");
}

QVariant DiskListModel::data(const QModelIndex& index, int role) const {
    const int child = childAt(index.row());
    const DiskNode* shown = m_disk ? m_disk->shownNode() : nullptr;
    // Between a new shown node and the reset that follows it, rows may
    // still name the last node's children.
    if (child < 0 || !shown || static_cast<size_t>(child) >= shown->children().size()) return {};
    const DiskNode& node = shown->children()[static_cast<size_t>(child)];
    const Translations& texts = I18n::instance().texts();
    switch (role) {
    case ChildRole:
        return child;
    case NameRole:
        return m_disk->childName(child);
    case SizeRole:
        return fmtBytes(texts, node.size);
    case ShareRole:
        return disk::shareOf(node, *shown);
    case ShareTextRole:
        return fmtPercent(texts, disk::shareOf(node, *shown));
    case FilesRole:
        return node.isDir ? fmtCount(texts, node.files) : QString();
    case ModifiedRole:
        return fmtDate(texts, node.modified);
    case IconNameRole:
        // The "other" entry is tested first, so it gets its own icon whatever its isDir says.
        return node.isOther ? QStringLiteral("copy_all")
               : node.isDir ? QStringLiteral("folder")
                            : QStringLiteral("insert_drive_file");
    case SelectedRole:
        return m_disk->isSelected(child);
    case FailedRole:
        return m_disk->failed(child);
    case CanSelectRole:
        return m_disk->canSelect(child);
    case AccessibleNameRole:
        return m_disk->childAccessibleName(child);
    default:
        return {};
    }
}

// QML delegates bind to these names, so a renamed one has to be changed there too.
QHash<int, QByteArray> DiskListModel::roleNames() const {
    return {{ChildRole, "child"},         {NameRole, "name"},
            {SizeRole, "size"},           {ShareRole, "share"},
            {ShareTextRole, "shareText"}, {FilesRole, "files"},
            {ModifiedRole, "modified"},   {IconNameRole, "iconName"},
            {SelectedRole, "selected"},   {FailedRole, "failed"},
            {CanSelectRole, "canSelect"}, {AccessibleNameRole, "accessibleName"}};
}

} // namespace orvane::app

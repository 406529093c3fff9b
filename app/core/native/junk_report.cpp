/*
 * Builds the junk report from the host's reply map, one category at a time, and wraps its typed
 * lists as variant lists for QML.
 */
#include "junk_report.h"

#include "record_list.h"
#include "value_reader.h"

namespace orvane::app {

JunkCategory JunkCategory::fromMap(const host::ValueMap& map) {
    JunkCategory category;
    category.id = readText(map, "id");
    category.size = readInt(map, "size");
    category.items = readList<FileItem>(map, "items", FileItem::fromMap);
    category.needsAdmin = readFlag(map, "needsAdmin");
    return category;
}

QVariantList JunkCategory::itemList() const {
    return toVariantList(items);
}

JunkReport JunkReport::fromMap(const host::ValueMap& map) {
    JunkReport report;
    // A kept category is moved out of the list just read, which is not used again.
    for (JunkCategory& category : readList<JunkCategory>(map, "categories", JunkCategory::fromMap))
        if (!category.items.isEmpty()) report.categories.append(std::move(category));
    // Taken as the host sent it, not summed over the categories kept above.
    report.total = readInt(map, "total");
    return report;
}

QVariantList JunkReport::categoryList() const {
    return toVariantList(categories);
}

bool isBinItem(const QString& path) {
    // A case-sensitive prefix test: "recycle:before:86400" matches, "/tmp/recycle:" does not.
    return path.startsWith(QLatin1String("recycle:"));
}

} // namespace orvane::app

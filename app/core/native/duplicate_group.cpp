#include "duplicate_group.h"

#include "host/file_record.h"
#include "host/platform/folder_listing.h"
#include "record_list.h"
#include "value_convert.h"
#include "value_reader.h"

namespace orvane::app {

namespace {

// Each element of the list at key, a number (0 when the list is shorter
// than `count`).
QList<qint64> readTimes(const host::ValueMap& map, std::string_view key, qsizetype count) {
    QList<qint64> times(count, 0);
    const host::Value& value = field(map, key);
    if (value.isNull()) return times;
    const auto* list = value.getIf<host::ValueList>();
    if (!list) wrongKind(key, "a list");
    for (qsizetype i = 0; i < count && i < qsizetype(list->size()); ++i)
        times[i] = readIntValue((*list)[size_t(i)], key);
    return times;
}

} // namespace

// The host names each copy by its path below the folder scanned, with its
// time beside it in a list of its own: a name, an extension and a size per
// copy would repeat what the path and the group already say, so they are
// made here, by the host's own rules.
DuplicateGroup DuplicateGroup::fromMap(const host::ValueMap& map, const std::string& root) {
    DuplicateGroup group;
    group.size = readInt(map, "size");
    group.wasted = readInt(map, "wasted");
    group.hash = readText(map, "hash");
    const host::Value& listed = field(map, "paths");
    const auto* paths = listed.getIf<host::ValueList>();
    if (!paths && !listed.isNull()) wrongKind("paths", "a list");
    const qsizetype count = paths ? qsizetype(paths->size()) : 0;
    const QList<qint64> modified = readTimes(map, "modified", count);
    group.files.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const auto* below = (*paths)[size_t(i)].getIf<std::string>();
        if (!below) wrongKind("paths", "a list of text");
        const std::string path = root.empty() ? *below : host::platform::joinPath(root, *below);
        FileItem file;
        file.path = fromUtf8(path);
        file.name = fromUtf8(std::string(host::platform::lastComponent(path)));
        file.ext = fromUtf8(host::extensionOf(path));
        file.size = group.size;
        file.modified = modified[i];
        group.files.append(std::move(file));
    }
    return group;
}

QList<DuplicateGroup> DuplicateGroup::listFromReply(const host::Value& reply) {
    const host::ValueMap& map = mapOrEmpty(reply);
    const host::Value& rootValue = field(map, "root");
    const auto* text = rootValue.getIf<std::string>();
    if (!text && !rootValue.isNull()) wrongKind("root", "text");
    const std::string root = text ? *text : std::string();
    return readList<DuplicateGroup>(
        map, "groups", [&root](const host::ValueMap& group) { return fromMap(group, root); });
}

QVariantList DuplicateGroup::fileList() const {
    return toVariantList(files);
}

} // namespace orvane::app

#include "duplicate_group.h"

#include "record_list.h"
#include "value_reader.h"

namespace orvane::app {

DuplicateGroup DuplicateGroup::fromMap(const host::ValueMap& map) {
    DuplicateGroup group;
    group.size = readInt(map, "size");
    group.wasted = readInt(map, "wasted");
    group.hash = readText(map, "hash");
    group.files = readList<FileItem>(map, "files", FileItem::fromMap);
    return group;
}

QVariantList DuplicateGroup::fileList() const {
    return toVariantList(files);
}

} // namespace orvane::app

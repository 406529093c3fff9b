/*
 * Reads the host's map of one file or folder into a FileItem, each field from the key of the same
 * name.
 */
#include "file_item.h"

#include "value_reader.h"

namespace orvane::app {

FileItem FileItem::fromMap(const host::ValueMap& map) {
    FileItem item;
    item.path = readText(map, "path");
    item.name = readText(map, "name");
    item.ext = readText(map, "ext");
    item.size = readInt(map, "size");
    item.modified = readInt(map, "modified");
    item.isDir = readFlag(map, "isDir");
    item.weak = readFlag(map, "weak");
    return item;
}

} // namespace orvane::app

/*
 * Reads one startup entry from a host map; missing keys give empty text or false, and a wrong kind
 * throws ReadError.
 */
#include "startup_item.h"

#include "value_reader.h"

namespace orvane::app {

StartupItem StartupItem::fromMap(const host::ValueMap& map) {
    StartupItem item;
    item.id = readText(map, "id");
    item.name = readText(map, "name");
    item.path = readText(map, "path");
    item.kind = readText(map, "kind");
    item.enabled = readFlag(map, "enabled");
    item.editable = readFlag(map, "editable");
    return item;
}

} // namespace orvane::app

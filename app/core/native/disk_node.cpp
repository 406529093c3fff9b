#include "disk_node.h"

#include "value_reader.h"

namespace orvane::app {

DiskNode DiskNode::fromMap(const host::ValueMap& map) {
    DiskNode node;
    node.name = readText(map, "name");
    node.path = readText(map, "path");
    node.size = readInt(map, "size");
    node.files = readInt(map, "files");
    node.isDir = readFlag(map, "isDir");
    node.isOther = readFlag(map, "isOther");
    for (DiskNode& child : readList<DiskNode>(map, "children", DiskNode::fromMap))
        node.children.push_back(std::move(child));
    return node;
}

QVariantList DiskNode::childList() const {
    QVariantList out;
    out.reserve(qsizetype(children.size()));
    for (const DiskNode& child : children)
        out.append(QVariant::fromValue(child));
    return out;
}

} // namespace orvane::app

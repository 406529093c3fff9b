/*
 * Reads a size tree from nested host maps into nodes that share their child lists. fromMap() calls
 * itself through readList(), so each subtree is complete before its parent takes it over. A node
 * without children holds a null pointer, which children() presents as one static empty list.
 */
#include "disk_node.h"

#include "host/file_record.h"
#include "value_reader.h"

#include <iterator>

namespace orvane::app {

DiskNode DiskNode::fromMap(const host::ValueMap& map) {
    DiskNode node;
    node.name = readText(map, "name");
    node.path = readText(map, "path");
    node.size = readInt(map, "size");
    node.files = readInt(map, "files");
    node.isDir = readFlag(map, "isDir");
    node.isOther = readFlag(map, "isOther");
    node.modified = readInt(map, "modified");
    node.kept = readFlag(map, "kept");
    const auto kinds = map.find("kinds");
    // Without a "kinds" map the array keeps its zeros.
    if (const auto* bytes = kinds == map.end() ? nullptr : kinds->second.getIf<host::ValueMap>())
        for (std::size_t kind = 0; kind < host::kFileKinds; ++kind)
            node.folderKinds[kind] =
                readInt(*bytes, host::fileKindName(static_cast<host::FileKind>(kind)));
    QList<DiskNode> children = readList<DiskNode>(map, "children", DiskNode::fromMap);
    // Move iterators hand the nodes over to the vector instead of copying their strings.
    node.setChildren(Children(std::make_move_iterator(children.begin()),
                              std::make_move_iterator(children.end())));
    return node;
}

QVariantList DiskNode::childList() const {
    QVariantList out;
    out.reserve(qsizetype(children().size()));
    for (const DiskNode& child : children())
        out.append(QVariant::fromValue(child));
    return out;
}

host::KindBytes DiskNode::kindBytes() const {
    if (isDir || isOther) return folderKinds;
    // A file's whole size goes to one kind: 500 bytes give 500 in that slot and 0 in the others.
    host::KindBytes bytes{};
    bytes[static_cast<std::size_t>(host::fileKindOf(host::extensionOf(name.toStdString())))] = size;
    return bytes;
}

void DiskNode::setChildren(Children children) {
    // An empty list is stored as null, so having no children has a single form.
    if (children.empty())
        m_children.reset();
    else
        m_children = std::make_shared<const Children>(std::move(children));
}

const DiskNode::Children& DiskNode::noChildren() {
    // Static because children() returns a reference, which must stay valid after this call.
    static const Children none;
    return none;
}

bool DiskNode::operator==(const DiskNode& other) const {
    // The children come last, since comparing them may walk the whole subtree; a difference in a
    // plain field ends the comparison before that.
    return name == other.name && path == other.path && size == other.size && files == other.files &&
           isDir == other.isDir && isOther == other.isOther && modified == other.modified &&
           kept == other.kept && folderKinds == other.folderKinds &&
           (m_children == other.m_children || children() == other.children());
}

} // namespace orvane::app

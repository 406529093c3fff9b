/*
 * Reads the host's keep-list reply into one record, flattening each rule and each problem to a
 * line of plain text.
 */
#include "keep_list.h"

#include "value_reader.h"

namespace orvane::app {
namespace {

QString ruleText(const host::ValueMap& rule) {
    return readText(rule, "text");
}

QString problemText(const host::ValueMap& problem) {
    const qint64 line = readInt(problem, "line");
    const QString text = readText(problem, "text");
    return line > 0 ? QString::number(line) + QStringLiteral(": ") + text : text;
}

} // namespace

KeepList KeepList::fromMap(const host::ValueMap& map) {
    KeepList list;
    list.ok = readFlag(map, "ok");
    list.error = readText(map, "error");
    list.path = readText(map, "path");
    list.rules = readList<QString>(map, "rules", ruleText);
    list.problems = readList<QString>(map, "problems", problemText);
    return list;
}

KeepList KeepList::failure(const QString& error) {
    KeepList list;
    // Only the error is set: ok already starts false.
    list.error = error;
    return list;
}

} // namespace orvane::app

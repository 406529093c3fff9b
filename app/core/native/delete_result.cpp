/*
 * Builds a DeleteResult from the host's reply or from a failure text, and turns one into a map for
 * QML.
 */
#include "delete_result.h"

#include "value_reader.h"

namespace orvane::app {

DeleteResult DeleteResult::fromMap(const host::ValueMap& map) {
    DeleteResult result;
    result.freed = readInt(map, "freed");
    result.failed = readTextsConverted(map, "failed");
    result.ok = readFlag(map, "ok", true);
    result.error = readText(map, "error");
    result.inTrash = readTexts(map, "inTrash");
    result.inTrashBytes = readInt(map, "inTrashBytes");
    return result;
}

// The keys repeat the property names; QML looks them up as text, so renaming one here breaks its
// readers without a compile error.
QVariantMap DeleteResult::toVariant() const {
    return {{QStringLiteral("freed"), freed},     {QStringLiteral("failed"), failed},
            {QStringLiteral("ok"), ok},           {QStringLiteral("error"), error},
            {QStringLiteral("inTrash"), inTrash}, {QStringLiteral("inTrashBytes"), inTrashBytes}};
}

DeleteResult DeleteResult::failure(const QString& error) {
    DeleteResult result;
    result.ok = false;
    result.error = error;
    return result;
}

} // namespace orvane::app

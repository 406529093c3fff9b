/*
 * Reads the host's map of an installed program into an AppInfo and picks the uninstall command to
 * run.
 */
#include "app_info.h"

#include "value_reader.h"

namespace orvane::app {
namespace {

std::optional<QByteArray> readIcon(const host::ValueMap& map) {
    const auto* base64 = field(map, "icon").getIf<std::string>();
    if (!base64 || base64->empty()) return std::nullopt;
    // Decoding is strict: a character outside the base64 alphabet rejects the whole icon, where
    // Qt's default would skip it and return damaged bytes.
    auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*base64),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return decoded.decoded;
}

} // namespace

AppInfo AppInfo::fromMap(const host::ValueMap& map) {
    AppInfo app;
    app.name = readText(map, "name");
    app.path = readText(map, "path");
    app.bundleId = readText(map, "bundleId");
    app.version = readText(map, "version");
    app.publisher = readText(map, "publisher");
    app.uninstall = readText(map, "uninstall");
    app.quietUninstall = readText(map, "quietUninstall");
    app.size = readInt(map, "size");
    app.isApple = readFlag(map, "isApple");
    app.icon = readIcon(map);
    return app;
}

// The reference points into this AppInfo, so it must not outlive the object.
const QString& AppInfo::uninstallCommand() const {
    return quietUninstall.isEmpty() ? uninstall : quietUninstall;
}

} // namespace orvane::app

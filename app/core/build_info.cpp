/*
 * Turns the version macro set by the build into a QString.
 */
#include "build_info.h"

namespace orvane::app {

QString appVersion() {
    return QStringLiteral(ORVANE_APP_VERSION);
}

} // namespace orvane::app

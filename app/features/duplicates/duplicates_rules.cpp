/*
 * Shortens a hash for display by keeping its left end.
 */
#include "duplicates_rules.h"

namespace orvane::app::duplicates {

QString shortHash(const QString& hash) {
    return hash.left(12);
}

} // namespace orvane::app::duplicates

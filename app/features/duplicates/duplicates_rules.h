#pragma once

// How much of a group's hash the duplicates screen shows. No texts, no
// state.

#include <QString>

namespace orvane::app::duplicates {

// The first 12 characters of a hash, or all of a shorter one: enough to
// tell groups apart at a glance.
QString shortHash(const QString& hash);

} // namespace orvane::app::duplicates

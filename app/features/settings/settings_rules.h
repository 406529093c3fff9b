#pragma once

// What the settings screen decides from the settings: the size choices of the
// large-file lower bound, how each reads and whether it is the chosen one,
// and which hint follows the Recycle Bin switch. No state.

#include "core/i18n/translations.h"

#include <QList>
#include <QString>

namespace orvane::app::settings {

constexpr qint64 kMebibyte = 1048576;

// The lower bounds offered, in MiB, in the order shown.
QList<int> largeMinChoices();

// "50 MB" below 1000, else whole thousands in the gigabyte unit ("5 GB"),
// digits in the language's own.
QString largeMinLabel(const Translations& texts, int mebibytes);

// Chosen when the stored bound is exactly this choice; a stored value that is
// no choice selects none.
bool largeMinSelected(int mebibytes, qint64 largeMinBytes);

// The hint under the Recycle Bin switch: where deleted files go now, and
// whether they can be restored from there (only when they are kept there).
QString toTrashHintKey(bool toTrash, bool keepInTrash);

} // namespace orvane::app::settings

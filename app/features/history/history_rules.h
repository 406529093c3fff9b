#pragma once

// What the History view decides from a run or an item of the deletion
// history: its icon, the kind of outcome it shows, how its time reads. No
// state; texts come in the language given.

#include "core/i18n/translations.h"

#include <QDateTime>
#include <QString>

namespace orvane::app::history {

// An item as the view tells it: in the bin, or no longer there (emptied,
// purged by another program) though the history says it went there.
enum class Shown { Removed, InTrash, Gone, Failed, Restored };
Shown shownOutcome(const QString& outcome, bool restorable);

// The icon of the tool that asked for the run, and of an item's outcome.
QString toolIcon(const QString& tool);
QString outcomeIcon(Shown shown);

// "Today, 14:05", "Yesterday, 09:30", "3 days ago, 18:00", "2026/11/02, 07:15":
// the day as dates read everywhere in the app, then the time of day.
QString runTime(const Translations& texts, qint64 seconds,
                const QDateTime& now = QDateTime::currentDateTime());

} // namespace orvane::app::history

/*
 * Turns the outcome and tool strings of the history into what the view draws, and builds the text
 * of a run's time. An item's outcome string goes through shownOutcome first, and outcomeIcon then
 * works on the enum, so the strings are compared in one place.
 */
#include "history_rules.h"

#include "core/format/format.h"

namespace orvane::app::history {

// The comparison is case-sensitive, and a string not listed here, the empty one included, counts
// as Removed. `restorable` matters for "inTrash" alone.
Shown shownOutcome(const QString& outcome, bool restorable) {
    if (outcome == QLatin1String("inTrash")) return restorable ? Shown::InTrash : Shown::Gone;
    if (outcome == QLatin1String("failed")) return Shown::Failed;
    if (outcome == QLatin1String("restored")) return Shown::Restored;
    return Shown::Removed;
}

QString toolIcon(const QString& tool) {
    if (tool == QLatin1String("junk")) return QStringLiteral("auto_delete");
    if (tool == QLatin1String("large")) return QStringLiteral("sd_storage");
    if (tool == QLatin1String("dupes")) return QStringLiteral("copy_all");
    if (tool == QLatin1String("disk")) return QStringLiteral("pie_chart");
    if (tool == QLatin1String("leftovers")) return QStringLiteral("apps");
    if (tool == QLatin1String("cli")) return QStringLiteral("code");
    return QStringLiteral("history");
}

QString outcomeIcon(Shown shown) {
    switch (shown) {
    case Shown::InTrash:
        return QStringLiteral("restore_from_trash");
    case Shown::Gone:
        return QStringLiteral("delete_outline");
    case Shown::Failed:
        return QStringLiteral("error_outline");
    case Shown::Restored:
        return QStringLiteral("check_circle");
    // Shares the return below the switch. Leaving out a default lets the compiler warn when a new
    // Shown value has no case.
    case Shown::Removed:
        break;
    }
    return QStringLiteral("delete_forever");
}

QString runTime(const Translations& texts, qint64 seconds, const QDateTime& now) {
    // Gives local time, so the hour is that of the user's clock. It is written with leading zeros,
    // as 09:05, before the digits are localized.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds);
    return texts.tr(
        QStringLiteral("history.when"),
        {{QStringLiteral("day"), fmtDate(texts, seconds, now)},
         {QStringLiteral("time"), localizeDigits(texts, at.toString(QStringLiteral("HH:mm")))}});
}

} // namespace orvane::app::history

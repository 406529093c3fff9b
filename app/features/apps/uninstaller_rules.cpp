/*
 * Pure functions that turn plain values and list entries into the uninstaller's decisions, with
 * nothing kept between calls. isVisible builds on matchesQuery to filter rows, and sameProgram
 * settles identity by path and bundleId together. Reasons for a failure or a refusal arrive as
 * short codes and leave as an enum value or a text key, so the wording stays with the caller.
 */
#include "uninstaller_rules.h"

namespace orvane::app::uninstaller {

Body bodyFor(bool scanning, bool hasResult) {
    // A running scan wins over a result already there: scanning with a result gives Loading, not
    // List.
    if (scanning) return Body::Loading;
    return hasResult ? Body::List : Body::Invitation;
}

bool loadsOnShow(bool hasResult, bool busy) {
    return !hasResult && !busy;
}

bool matchesQuery(const AppInfo& app, const QString& query) {
    if (query.isEmpty()) return true;
    const QString wanted = query.toLower();
    return app.name.toLower().contains(wanted) || app.publisher.toLower().contains(wanted);
}

bool isVisible(const AppInfo& app, const QString& query, bool hideSystem) {
    return !(hideSystem && app.isApple) && matchesQuery(app, query);
}

bool sameProgram(const AppInfo& a, const AppInfo& b) {
    return a.path == b.path && a.bundleId == b.bundleId;
}

QStringList rowDetailParts(const QString& version, const QString& publisher,
                           const QString& bundleId) {
    QStringList parts;
    if (!version.isEmpty()) parts.append(version);
    if (!publisher.isEmpty())
        parts.append(publisher);
    else if (!bundleId.isEmpty())
        parts.append(bundleId);
    return parts;
}

QString location(const AppInfo& app) {
    return app.path.isEmpty() ? app.bundleId : app.path;
}

QStringList initiallyChosen(const QList<FileItem>& leftovers) {
    QStringList chosen;
    for (const FileItem& item : leftovers)
        if (!item.weak) chosen.append(item.path);
    return chosen;
}

qint64 uninstallTotal(qint64 programSize, const QList<FileItem>& leftovers,
                      const QSet<QString>& chosen) {
    qint64 total = programSize;
    // Walks the leftovers rather than the chosen paths, so a chosen path that is not listed adds
    // nothing. A program of 100 with leftovers of 20 and 5, only the first chosen, gives 120.
    for (const FileItem& item : leftovers)
        if (chosen.contains(item.path)) total += item.size;
    return total;
}

FailureText failureTextFor(const QString& error) {
    if (error == QLatin1String("still_installed")) return FailureText::StillInstalled;
    if (error == QLatin1String("not_confirmed")) return FailureText::PlanChanged;
    // Only an empty code means FailedCount; an unknown one falls to HostError.
    return error.isEmpty() ? FailureText::FailedCount : FailureText::HostError;
}

QString refusalKey(const QString& refusal, const QString& refusedBy) {
    if (refusal == QLatin1String("essential")) return QStringLiteral("apps.refusedEssential");
    if (refusal == QLatin1String("desktop")) return QStringLiteral("apps.refusedDesktop");
    // Unknown refusal codes land here as well as "failed"; refusedBy has no effect on the two keys
    // above.
    return refusedBy.isEmpty() ? QStringLiteral("apps.refusedFailedPlain")
                               : QStringLiteral("apps.refusedFailed");
}

} // namespace orvane::app::uninstaller

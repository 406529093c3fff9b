/*
 * Decides junk screen details from plain arguments: no function here changes anything, so they can
 * be called in any order and as often as needed. Category ids and item paths are matched as exact,
 * case-sensitive strings.
 */
#include "junk_rules.h"

#include "core/native/junk_report.h"

#include <QtCore/qnamespace.h>

#include <QHash>

namespace orvane::app::junk {
namespace {

constexpr double kOverviewAbove = 980;

} // namespace

bool overviewShown(double bodyWidth) {
    return bodyWidth > kOverviewAbove;
}

int categoryCheckState(int selectedItems, int itemCount) {
    // The count must be above 0 before the two are compared, so an empty category (0 of 0) reads
    // clear instead of ticked. 3 of 3 is ticked, 2 of 3 is mixed.
    if (selectedItems > 0 && selectedItems == itemCount) return Qt::Checked;
    if (selectedItems > 0) return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

QString categoryIcon(const QString& categoryId) {
    // Built once, on the first call, and shared by all later ones. A new category id needs its own
    // entry, or its row gets the fallback icon.
    static const QHash<QString, QString> icons = {
        {QStringLiteral("userCache"), QStringLiteral("cached")},
        {QStringLiteral("userLogs"), QStringLiteral("receipt_long")},
        {QStringLiteral("systemCache"), QStringLiteral("settings_suggest")},
        {QStringLiteral("temp"), QStringLiteral("hourglass_bottom")},
        {QStringLiteral("trash"), QStringLiteral("delete_sweep")},
        {QStringLiteral("developer"), QStringLiteral("code")},
        {QStringLiteral("browsers"), QStringLiteral("public")},
        {QStringLiteral("crashReports"), QStringLiteral("bug_report")},
        {QStringLiteral("thumbnails"), QStringLiteral("photo_library")},
        {QStringLiteral("windowsOld"), QStringLiteral("history")},
        {QStringLiteral("journal"), QStringLiteral("receipt_long")},
        {QStringLiteral("rotatedLogs"), QStringLiteral("receipt_long")},
        {QStringLiteral("flatpakCache"), QStringLiteral("cached")},
        {QStringLiteral("snapRevisions"), QStringLiteral("history")},
        {QStringLiteral("flatpakUnused"), QStringLiteral("apps")},
        {QStringLiteral("flatpakUnusedSystem"), QStringLiteral("apps")},
        {QStringLiteral("oldDownloads"), QStringLiteral("download")},
    };
    return icons.value(categoryId, QStringLiteral("folder"));
}

// The bins, the journal, snap revisions and unused Flatpak runtimes are no
// place in the file manager.
bool canReveal(const QString& path) {
    // The pseudo-paths are known by prefix, so whatever follows "snap:" is irrelevant.
    return !isBinItem(path) && !path.startsWith(QLatin1String("journal:")) &&
           !path.startsWith(QLatin1String("snap:")) &&
           !path.startsWith(QLatin1String("flatpak-unused:"));
}

} // namespace orvane::app::junk

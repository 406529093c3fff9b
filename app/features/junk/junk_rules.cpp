#include "junk_rules.h"

#include <QtCore/qnamespace.h>

#include <QHash>

namespace orvane::app::junk {
namespace {

constexpr double kOverviewAbove = 980;

} // namespace

bool hasResults(const PageFacts& facts) {
    return !facts.scanning && facts.hasReport && facts.categoryCount > 0;
}

Body bodyFor(const PageFacts& facts) {
    if (facts.scanning) return Body::Scanning;
    if (!facts.hasReport) return Body::Invitation;
    if (facts.categoryCount == 0) return Body::AllClear;
    return Body::Results;
}

bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) {
    return bannerVisible && (lastFreed > 0 || lastFailed > 0);
}

bool overviewShown(double bodyWidth) {
    return bodyWidth > kOverviewAbove;
}

int categoryCheckState(int selectedItems, int itemCount) {
    if (selectedItems > 0 && selectedItems == itemCount) return Qt::Checked;
    if (selectedItems > 0) return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

QString categoryIcon(const QString& categoryId) {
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
    };
    return icons.value(categoryId, QStringLiteral("folder"));
}

bool canReveal(const QString& path) {
    return !path.startsWith(QLatin1String("recycle:"));
}

} // namespace orvane::app::junk

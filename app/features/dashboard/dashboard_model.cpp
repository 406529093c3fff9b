/*
 * Builds the dashboard's cards on demand, as maps of figures and finished texts, from the current
 * state of several notifiers. The constructor ties each source's signal to the card signal that
 * makes QML read the getter again; the model stores nothing itself. The storage, memory and system
 * getters fall back to default-constructed figures while their source has none and say so in
 * "ready", so their maps keep the same keys. Shares, memory pieces, limits and layout come from
 * the dashboard rules. Only smartClean and open act on other objects.
 */
#include "dashboard_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/junk_notifier.h"
#include "core/providers/memory_notifier.h"
#include "core/providers/nav_notifier.h"
#include "core/providers/system_info_notifier.h"
#include "core/settings/settings_notifier.h"
#include "core/theme/theme.h"
#include "dashboard_rules.h"

#include <QColor>

namespace orvane::app {
namespace {

const Translations& texts() {
    return I18n::instance().texts();
}

QString trKey(const char* key, const QVariantMap& params = {}) {
    return I18n::instance().tr(QString::fromLatin1(key), params);
}

QVariantMap segment(qint64 value, const QColor& color) {
    return {{QStringLiteral("value"), value}, {QStringLiteral("color"), color}};
}

QVariantMap legendEntry(const char* key, const QColor& color) {
    return {{QStringLiteral("label"), trKey(key)}, {QStringLiteral("color"), color}};
}

// QColor takes such a literal as a QRgb and ignores its alpha byte, so these colours are opaque
// whatever the first two digits say. In memory() one constant serves both a segment and its legend
// entry, which keeps the two in step.
const QColor kAccent(0xFF19D3A2);
const QColor kSky(0xFF0EA5E9);
const QColor kViolet(0xFF8B7CF6);
const QColor kAmber(0xFFFFB454);

QVariantMap otherDiskRow(const DiskInfo& disk) {
    return {{QStringLiteral("name"), disk.name},
            {QStringLiteral("share"), dashboard::usedShare(disk.used, disk.total)},
            {QStringLiteral("freeText"), fmtBytes(texts(), disk.free)}};
}

} // namespace

DashboardModel::DashboardModel(QObject* parent) : QObject(parent) {
    connect(&SystemInfoNotifier::instance(), &SystemInfoNotifier::valueChanged, this,
            &DashboardModel::systemChanged);
    connect(&MemoryNotifier::instance(), &MemoryNotifier::stateChanged, this,
            &DashboardModel::memoryChanged);
    connect(&JunkNotifier::instance(), &JunkNotifier::statusChanged, this,
            &DashboardModel::smartChanged);
    connect(&JunkNotifier::instance(), &JunkNotifier::resultChanged, this,
            &DashboardModel::smartChanged);
    // The memory bar's cached segment is drawn in the theme's faint text.
    connect(Theme::instance(), &Theme::velChanged, this, &DashboardModel::memoryChanged);
    connect(&SettingsNotifier::instance(), &SettingsNotifier::statsChanged, this,
            &DashboardModel::smartChanged);
    // Each card holds translated or locale-formatted text, so a new language has to refresh them
    // all. quickActions listens to languageChanged alone, as its table is otherwise fixed.
    connect(&I18n::instance(), &I18n::localeChanged, this, [this] {
        emit systemChanged();
        emit memoryChanged();
        emit smartChanged();
        emit languageChanged();
    });
}

QString DashboardModel::greeting() const {
    const auto& info = SystemInfoNotifier::instance().state().value;
    const QString name = info ? dashboard::greetingName(info->user) : QString();
    return trKey("dashboard.greeting", {{QStringLiteral("name"), name}});
}

QString DashboardModel::subtitle() const {
    const auto& info = SystemInfoNotifier::instance().state().value;
    const QString os = info ? info->os + u' ' + info->osVersion : QString();
    return trKey("dashboard.subtitle", {{QStringLiteral("os"), os}});
}

QVariantMap DashboardModel::smart() const {
    const auto& junk = JunkNotifier::instance().state();
    const Settings& settings = SettingsNotifier::instance().state();
    // Done alone does not prove that a result is there, and junk.result-> below is read only when
    // this is true. Once a new scan runs, the status is no longer Done and the label goes back to
    // the smart scan text.
    const bool found = junk.status == ScanStatus::Done && junk.result.has_value();
    const QString label =
        found
            ? trKey("junk.found", {{QStringLiteral("size"), fmtBytes(texts(), junk.result->total)}})
            : trKey("dashboard.smartScan");
    // Any stamp below 1, zero included, counts as never cleaned, so no date is made from it.
    const QString lastCleaned =
        settings.lastCleaned < 1
            ? trKey("dashboard.neverCleaned")
            : trKey("dashboard.lastCleaned",
                    {{QStringLiteral("when"), fmtDate(texts(), settings.lastCleaned)}});
    return {{QStringLiteral("label"), label},
            {QStringLiteral("busy"), junk.status == ScanStatus::Scanning},
            {QStringLiteral("lastCleaned"), lastCleaned},
            {QStringLiteral("totalFreed"), trKey("dashboard.totalFreed") + QStringLiteral(": ") +
                                               fmtBytes(texts(), settings.totalFreed)}};
}

QVariantMap DashboardModel::storage() const {
    const auto& info = SystemInfoNotifier::instance().state().value;
    // While there is no system disk the card shows a spinner; the figures
    // are those of an empty disk, so that no binding reads an absent value.
    const std::optional<DiskInfo> systemDisk = info ? info->systemDisk() : std::nullopt;
    const DiskInfo disk = systemDisk.value_or(DiskInfo());
    const double share = dashboard::usedShare(disk.used, disk.total);
    // The flags stand in the same order as info->disks, so an index from otherDiskRows can be used
    // on that list below. Without a system disk they stay empty; with one, info is known to be
    // set, which is what makes info-> valid here.
    QList<bool> isSystem;
    if (systemDisk)
        for (const DiskInfo& each : info->disks)
            isSystem.append(each.isSystem);
    QVariantList others;
    for (int index : dashboard::otherDiskRows(isSystem))
        others.append(otherDiskRow(info->disks.at(index)));
    return {{QStringLiteral("ready"), systemDisk.has_value()},
            {QStringLiteral("name"), disk.name},
            {QStringLiteral("share"), share},
            {QStringLiteral("nearlyFull"), dashboard::diskNearlyFull(share)},
            {QStringLiteral("shareText"), fmtPercent(texts(), share)},
            {QStringLiteral("freeText"), fmtBytes(texts(), disk.free)},
            {QStringLiteral("usedText"), fmtBytes(texts(), disk.used)},
            {QStringLiteral("totalText"), fmtBytes(texts(), disk.total)},
            {QStringLiteral("others"), others}};
}

QVariantMap DashboardModel::memory() const {
    const auto& figures = MemoryNotifier::instance().state().value;
    const MemoryInfo info = figures.value_or(MemoryInfo());
    // The figures go in by position: total, used, cached, wired, compressed. The pieces are paired
    // with their colours by index below, so a change of order on either side would miscolour the
    // bar.
    const auto pieces = dashboard::memorySegments(
        {info.total, info.used, info.cached, info.wired, info.compressed});
    QColor cached(Theme::instance()->vel().textFaint);
    // Halves the theme colour's own opacity: 1.0 becomes 0.5, and 0.6 becomes 0.3.
    cached.setAlphaF(cached.alphaF() * 0.5f);
    const QVariantList segments = {segment(pieces[0], kAccent), segment(pieces[1], kSky),
                                   segment(pieces[2], kViolet), segment(pieces[3], cached),
                                   segment(pieces[4], Qt::transparent)};
    QVariantList legend = {legendEntry("optimize.used", kAccent)};
    // Wired and compressed get an entry only above zero, so figures with neither show just used
    // and cached. Their segments stay in the list even so, which keeps each colour at its index.
    if (info.wired > 0) legend.append(legendEntry("optimize.wired", kSky));
    if (info.compressed > 0) legend.append(legendEntry("optimize.compressed", kViolet));
    legend.append(legendEntry("optimize.cached", cached));
    // The share is divided as doubles, so 6 of 8 gives 0.75 and not the 0 of whole-number
    // division; a total of 0 gives 0.0 without dividing. Pressure is a percentage: 42 becomes 0.42
    // for fmtPercent, while pressureHigh takes the 42 as it is.
    return {
        {QStringLiteral("ready"), figures.has_value()},
        {QStringLiteral("usedText"), fmtBytes(texts(), info.used)},
        {QStringLiteral("share"),
         info.total > 0 ? static_cast<double>(info.used) / static_cast<double>(info.total) : 0.0},
        {QStringLiteral("ofText"), trKey("common.of") + u' ' + fmtBytes(texts(), info.total)},
        {QStringLiteral("segments"), segments},
        {QStringLiteral("legend"), legend},
        {QStringLiteral("pressureText"),
         fmtPercent(texts(), static_cast<double>(info.pressure) / 100.0)},
        {QStringLiteral("pressureHigh"), dashboard::pressureHigh(info.pressure)}};
}

QVariantMap DashboardModel::system() const {
    const auto& summary = SystemInfoNotifier::instance().state().value;
    const SystemInfo info = summary.value_or(SystemInfo());
    // The core count follows the name after the language's separator: 8 cores end the text as
    // "8×", in the language's own digits.
    const QString cpu = info.cpu + listSeparator(texts()) +
                        localizeDigits(texts(), QString::number(info.cores)) + u'×';
    return {{QStringLiteral("ready"), summary.has_value()},
            {QStringLiteral("host"), info.host},
            {QStringLiteral("line"),
             info.os + u' ' + info.osVersion + QStringLiteral(" · ") + info.arch},
            {QStringLiteral("cpu"), cpu},
            {QStringLiteral("memTotal"), fmtBytes(texts(), info.memTotal)},
            {QStringLiteral("uptime"), fmtUptime(texts(), info.uptime)}};
}

QVariantList DashboardModel::quickActions() const {
    struct Action {
        const char* key;
        AppSection::Value section;
        const char* icon;
        const char* title;
        const char* description;
        QRgb color;
    };
    // Holds text keys, not texts, since the table is fixed at compile time; the texts are looked
    // up on each call and so follow the language. The returned list keeps this order.
    static constexpr Action kActions[] = {
        {"large", AppSection::Large, "sd_storage", "nav.large", "large.subtitle", 0xFF0EA5E9},
        {"duplicates", AppSection::Duplicates, "copy_all", "nav.duplicates", "dupes.subtitle",
         0xFF8B7CF6},
        {"apps", AppSection::Apps, "apps", "nav.apps", "apps.subtitle", 0xFFFFB454},
        {"disk", AppSection::Disk, "pie_chart", "nav.disk", "disk.subtitle", 0xFF19D3A2},
    };
    QVariantList actions;
    // fromRgba keeps the alpha byte, unlike the constructor behind the constants above, so a
    // colour in the table needs its leading FF to be opaque.
    for (const Action& action : kActions)
        actions.append(
            QVariantMap{{QStringLiteral("key"), QString::fromLatin1(action.key)},
                        {QStringLiteral("section"), action.section},
                        {QStringLiteral("icon"), QString::fromLatin1(action.icon)},
                        {QStringLiteral("color"), QColor::fromRgba(action.color)},
                        {QStringLiteral("title"), trKey(action.title)},
                        {QStringLiteral("description"),
                         I18n::instance().trPlatform(QString::fromLatin1(action.description))}});
    return actions;
}

// This and the next two give QML a way to the layout rules. The width comes in as an argument, so
// a binding that passes its own width is worked out again when that changes.
bool DashboardModel::machineCardsInRow(double width) const {
    return dashboard::machineCardsInRow(width);
}

int DashboardModel::quickActionColumns(double width) const {
    return dashboard::quickActionColumns(width);
}

double DashboardModel::quickActionWidth(double width, int columns) const {
    return dashboard::quickActionWidth(width, columns);
}

void DashboardModel::smartClean() {
    NavNotifier::instance().setSection(AppSection::Junk);
    JunkNotifier& junk = JunkNotifier::instance();
    if (!junk.state().isBusy() && !junk.state().result.has_value()) junk.scan();
}

void DashboardModel::open(AppSection::Value section) {
    // Only switches the section; even for Junk, no scan is started from here.
    NavNotifier::instance().setSection(section);
}

} // namespace orvane::app

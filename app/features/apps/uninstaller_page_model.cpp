/*
 * Joins the scan state held by AppsNotifier with the page's own query, filter and open program,
 * and hands QML values worked out on each read. No derived figure is cached: the constructor
 * funnels the source signals into changed(), and the getters then read the notifier, the filtered
 * rows and the current texts afresh. The search and filter setters pass their value down to the
 * filtered model, while the open program is a copy that lives apart from the list.
 */
#include "uninstaller_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/apps_notifier.h"
#include "uninstaller_rules.h"
#include "widgets/ui/ui_rules.h"

namespace orvane::app {
namespace {

const ScanState<QList<AppInfo>>& appsState() {
    return AppsNotifier::instance().state();
}

const Translations& texts() {
    return I18n::instance().texts();
}

} // namespace

UninstallerPageModel::UninstallerPageModel(QObject* parent) : QObject(parent) {
    AppsNotifier& apps = AppsNotifier::instance();
    // One loop serves the four signals because their member pointers share one type; a signal with
    // other parameters would not fit in this braced list.
    for (auto figures : {&AppsNotifier::statusChanged, &AppsNotifier::progressChanged,
                         &AppsNotifier::errorChanged, &AppsNotifier::resultChanged})
        connect(&apps, figures, this, &UninstallerPageModel::changed);
    // The subtitle counts and sums the filtered rows, so a search or filter that changes them has
    // to refresh it too.
    connect(&m_apps, &VisibleAppsModel::shownChanged, this, &UninstallerPageModel::changed);
    connect(&I18n::instance(), &I18n::localeChanged, this, &UninstallerPageModel::changed);
}

UninstallerPageModel::Body UninstallerPageModel::body() const {
    const auto& state = appsState();
    switch (uninstaller::bodyFor(state.status == ScanStatus::Scanning, state.result.has_value())) {
    case uninstaller::Body::Loading:
        return Loading;
    case uninstaller::Body::List:
        return List;
    case uninstaller::Body::Invitation:
        break;
    }
    return Invitation;
}

bool UninstallerPageModel::hasResults() const {
    return body() == List;
}

QString UninstallerPageModel::subtitle() const {
    if (!hasResults()) return I18n::instance().tr(QStringLiteral("apps.subtitle"));
    return I18n::instance().tr(QStringLiteral("apps.count"),
                               {{QStringLiteral("count"), fmtCount(texts(), m_apps.rowCount())},
                                {QStringLiteral("size"), fmtBytes(texts(), m_apps.size())}});
}

QVariant UninstallerPageModel::progress() const {
    return ScanProgress::toVariant(appsState().progress);
}

QVariant UninstallerPageModel::headline() const {
    const auto& progress = appsState().progress;
    // No progress gives null, whereas a progress with a count of 0 still gives text.
    if (!progress) return {};
    return fmtCount(texts(), progress->count);
}

QString UninstallerPageModel::error() const {
    const auto& state = appsState();
    return state.status == ScanStatus::Error ? state.error : QString();
}

void UninstallerPageModel::setQuery(const QString& query) {
    if (query == m_query) return;
    m_query = query;
    // Filters before queryChanged goes out, so whoever handles that signal already finds the
    // narrowed rows.
    m_apps.setQuery(query);
    emit queryChanged();
}

void UninstallerPageModel::setHideSystem(bool hide) {
    if (hide == m_hideSystem) return;
    m_hideSystem = hide;
    m_apps.setHideSystem(hide);
    emit hideSystemChanged();
}

QString UninstallerPageModel::selectedKey() const {
    // The line break keeps the two parts apart: without it, path "a" with id "bc" and path "ab"
    // with id "c" would give the same key.
    return m_selected ? m_selected->path + u'\n' + m_selected->bundleId : QString();
}

QString UninstallerPageModel::rowDetail(const QString& version, const QString& publisher,
                                        const QString& bundleId) const {
    return uninstaller::rowDetailParts(localizeVersion(texts(), version), publisher, bundleId)
        .join(listSeparator(texts()));
}

bool UninstallerPageModel::isSelected(const QString& path, const QString& bundleId) const {
    return m_selected && m_selected->path == path && m_selected->bundleId == bundleId;
}

void UninstallerPageModel::scan() {
    AppsNotifier::instance().scan();
}

void UninstallerPageModel::loadOnFirstShow() {
    const AppsNotifier& apps = AppsNotifier::instance();
    if (uninstaller::loadsOnShow(apps.hasResult(), apps.isBusy())) scan();
}

void UninstallerPageModel::tap(const AppInfo& app) {
    if (m_selected && uninstaller::sameProgram(*m_selected, app))
        m_selected.reset();
    else
        m_selected = app;
    emit selectionChanged();
}

void UninstallerPageModel::openByBundleId(const QString& bundleId) {
    // Searches the whole result and not the filtered rows, so a program that the search or the
    // system filter hides can be opened as well. Without a result the list is empty and nothing is
    // emitted.
    for (const AppInfo& app : appsState().result.value_or(QList<AppInfo>())) {
        if (app.bundleId != bundleId) continue;
        m_selected = app;
        emit selectionChanged();
        return;
    }
}

void UninstallerPageModel::closePanel() {
    if (!m_selected) return;
    m_selected.reset();
    emit selectionChanged();
}

int UninstallerPageModel::taskStage() const {
    return ui::UiRules::stageOf(!error().isEmpty(), body() == Loading, body() == List);
}

QString UninstallerPageModel::taskDetail() const {
    // An error wins over the list's count should both be present.
    if (!error().isEmpty()) return error();
    return body() == List ? subtitle() : QString();
}

} // namespace orvane::app

/*
 * Drives the uninstall panel of one program through requests to NativeBridge whose replies come
 * back as callbacks. Setting the program loads its leftovers, and the initial choice is made when
 * they arrive. Planning comes next and fills m_plan, whose packages uninstall() then passes on
 * with the chosen paths. Changes to the choice go through setChosen(), which keeps the list's
 * marks, the count and the total in step. m_planning and m_busy stop a second request from
 * starting while one of the same kind runs.
 */
#include "app_detail_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/apps_notifier.h"
#include "core/providers/keep_notifier.h"
#include "core/providers/system_info_notifier.h"
#include "core/settings/settings_notifier.h"
#include "uninstaller_rules.h"

#include <QPointer>

namespace orvane::app {
namespace {

const Translations& texts() {
    return I18n::instance().texts();
}

QString countText(const char* key, qint64 count) {
    return texts().tr(QString::fromLatin1(key),
                      {{QStringLiteral("count"), fmtCount(texts(), count)}});
}

// The program is gone: what the whole app knows of it follows.
void recordUninstall(const AppInfo& app, const DeleteResult& result) {
    // The program's own size and the bytes reported as freed are added up: a program of 300 MB
    // with 20 MB freed records 320 MB.
    SettingsNotifier::instance().recordFreed(app.size + result.freed);
    AppsNotifier::instance().removeApp(app);
    SystemInfoNotifier::instance().reload();
}

// Paths read left to right in both languages; the isolate keeps a Persian
// layout from reordering their separators.
QString leftToRight(const QString& text) {
    // U+2066 opens the isolate and U+2069 closes it. Both become part of the string, so the result
    // is for display and must not be used as a path.
    return QChar(0x2066) + text + QChar(0x2069);
}

QVariantMap outcomeOf(const AppInfo& app, const DeleteResult& result, bool kept) {
    QVariantMap outcome = result.toVariant();
    outcome.insert(QStringLiteral("kept"), kept);
    outcome.insert(QStringLiteral("toast"),
                   texts().tr(QStringLiteral("apps.done"), {{QStringLiteral("name"), app.name}}));
    outcome.insert(QStringLiteral("failedToast"),
                   result.failed.isEmpty() ? QString()
                                           : countText("common.failedCount", result.failed.size()));
    return outcome;
}

QString failureText(const DeleteResult& result) {
    // Three of the cases return their own text. FailedCount leaves the switch and reports how many
    // items failed.
    switch (uninstaller::failureTextFor(result.error)) {
    case uninstaller::FailureText::StillInstalled:
        return texts().trPlatform(QStringLiteral("apps.stillInstalled"));
    case uninstaller::FailureText::PlanChanged:
        return texts().tr(QStringLiteral("apps.planChanged"));
    case uninstaller::FailureText::HostError:
        return result.error;
    case uninstaller::FailureText::FailedCount:
        break;
    }
    return countText("common.failedCount", result.failed.size());
}

QString refusalText(const AppInfo& app, const UninstallPlan& plan) {
    const QString key = uninstaller::refusalKey(plan.refusal, plan.refusedBy);
    // refusedBy fills both "package" and "reason", so the text chosen by the key can use either
    // name.
    return texts().tr(key, {{QStringLiteral("name"), app.name},
                            {QStringLiteral("package"), plan.refusedBy},
                            {QStringLiteral("reason"), plan.refusedBy}});
}

} // namespace

AppDetailModel::AppDetailModel(QObject* parent) : QObject(parent) {
    connect(&I18n::instance(), &I18n::localeChanged, this, &AppDetailModel::changed);
}

void AppDetailModel::setApp(const AppInfo& app) {
    // Setting an equal program again does nothing, which spares a second leftovers request and
    // keeps the user's choice.
    if (app == m_app) return;
    m_app = app;
    emit changed();
    loadLeftovers();
}

QString AppDetailModel::headline() const {
    QString size = fmtBytes(texts(), m_app.size);
    // Without a version the size stands alone, with no separator before it.
    if (m_app.version.isEmpty()) return size;
    return localizeVersion(texts(), m_app.version) + listSeparator(texts()) + size;
}

QString AppDetailModel::location() const {
    return leftToRight(uninstaller::location(m_app));
}

qint64 AppDetailModel::total() const {
    const QStringList& chosen = m_chosen.paths();
    // With a program of 300 MB and leftovers of 20 MB and 5 MB, choosing just the first gives 320
    // MB.
    return uninstaller::uninstallTotal(m_app.size, m_leftovers.records(),
                                       QSet<QString>(chosen.begin(), chosen.end()));
}

QString AppDetailModel::uninstallLabel() const {
    return texts().tr(QStringLiteral("apps.uninstall")) + listSeparator(texts()) +
           fmtBytes(texts(), total());
}

QString AppDetailModel::confirmTitle() const {
    return texts().tr(QStringLiteral("apps.uninstallConfirm"),
                      {{QStringLiteral("name"), m_app.name}});
}

QString AppDetailModel::confirmBody() const {
    return texts().tr(QStringLiteral("apps.uninstallConfirmBody"),
                      {{QStringLiteral("count"), fmtCount(texts(), chosenCount())},
                       {QStringLiteral("size"), fmtBytes(texts(), total())}});
}

QString AppDetailModel::alsoRemovedTitle() const {
    return countText("apps.alsoRemoves", m_plan.packages.size());
}

void AppDetailModel::planUninstall() {
    if (m_busy || m_planning || !canUninstall()) return;
    m_planning = true;
    m_error.clear();
    emit changed();
    NativeBridge::instance().planUninstall(
        this, m_app, [this](const Outcome<UninstallPlan>& outcome) {
            // A failed call is turned into a plan as well, so finishPlan() has one kind of input
            // to handle.
            finishPlan(outcome.ok() ? outcome.value() : UninstallPlan::failure(outcome.error()));
        });
}

void AppDetailModel::finishPlan(const UninstallPlan& plan) {
    m_planning = false;
    // Stored before either signal, because the page reads alsoRemoved from it when planReady makes
    // it ask the user.
    m_plan = plan;
    if (!plan.refusal.isEmpty()) m_error = refusalText(m_app, plan);
    emit changed();
    if (plan.refusal.isEmpty()) emit planReady();
}

void AppDetailModel::toggle(const QString& path) {
    // The edit is made on a copy and handed to setChosen(), since changing m_chosen directly would
    // leave the list's marks and the bindings behind.
    PathSelection next = m_chosen;
    if (next.contains(path))
        next.remove(path);
    else
        next.add(path);
    setChosen(std::move(next));
}

void AppDetailModel::reveal(const QString& path) {
    NativeBridge::instance().reveal(path);
}

void AppDetailModel::alwaysKeep(const QString& path) {
    KeepNotifier::instance().keep(path);
    QList<FileItem> rest = m_leftovers.records();
    rest.removeIf([&](const FileItem& item) { return item.path == path; });
    m_leftovers.replace(rest);
    // The path must leave the choice too. uninstall() sends m_chosen.paths(), so a path dropped
    // from the list alone would still be removed with the program.
    PathSelection chosen = m_chosen;
    chosen.remove(path);
    setChosen(std::move(chosen));
}

void AppDetailModel::uninstall(bool toTrash) {
    if (m_busy || !canUninstall()) return;
    m_busy = true;
    m_error.clear();
    emit changed();
    // The callback may outlive this model, so it captures a copy of the program and a QPointer,
    // which turns null when the model is destroyed, and never `this`.
    const AppInfo app = m_app;
    const QPointer<AppDetailModel> panel(this);
    // The list's owner lives for the run, so the reply is heard even after
    // the panel has closed.
    const DeletionMode mode{
        toTrash, toTrash && SettingsNotifier::instance().keepInTrash(), {}, DeletionMode::newRun()};
    // Remembered from the start of the run, so that changing the setting meanwhile does not alter
    // what the outcome reports. It is true just when the trash was asked for and the setting is
    // on.
    m_keptInTrash = mode.keepInTrash;
    NativeBridge::instance().uninstallApp(&AppsNotifier::instance(), app, m_plan.packages,
                                          m_chosen.paths(), mode,
                                          [panel, app](const Outcome<DeleteResult>& outcome) {
                                              // Two things must hold: the call itself got an
                                              // answer, and that answer says the removal worked.
                                              // Recording comes before the panel hears of it, and
                                              // does not depend on the panel.
                                              if (outcome.ok() && outcome.value().ok)
                                                  recordUninstall(app, outcome.value());
                                              if (panel) panel->finishUninstall(outcome);
                                          });
}

void AppDetailModel::loadLeftovers() {
    NativeBridge::instance().appLeftovers(
        this, m_app, [this](const Outcome<QList<FileItem>>& outcome) {
            // A failed lookup reads as an empty list: loading ends, no error is shown, and the
            // program can still be uninstalled without leftovers.
            setLeftovers(outcome.ok() ? outcome.value() : QList<FileItem>());
        });
}

void AppDetailModel::setLeftovers(const QList<FileItem>& items) {
    m_loaded = true;
    m_leftovers.replace(items);
    // Starts from the present choice and adds to it, so paths already chosen stay chosen.
    PathSelection chosen = m_chosen;
    for (const QString& path : uninstaller::initiallyChosen(items))
        chosen.add(path);
    setChosen(std::move(chosen));
}

void AppDetailModel::setChosen(PathSelection chosen) {
    m_chosen = std::move(chosen);
    // The list gets the new choice before `changed` goes out. The signal is sent even if the
    // choice is the same, and setLeftovers() and alwaysKeep() rely on that to announce their new
    // rows.
    m_leftovers.setSelection(m_chosen);
    emit changed();
}

void AppDetailModel::finishUninstall(const Outcome<DeleteResult>& outcome) {
    // Cleared on success and failure alike, before any signal, so the page never reads `busy` as
    // true once the run is over.
    m_busy = false;
    if (!outcome.ok())
        m_error = outcome.error();
    else if (!outcome.value().ok)
        m_error = failureText(outcome.value());
    emit changed();
    // Last: the page closes the panel, and this model with it.
    if (outcome.ok() && outcome.value().ok)
        emit uninstalled(outcomeOf(m_app, outcome.value(), m_keptInTrash));
}

} // namespace orvane::app

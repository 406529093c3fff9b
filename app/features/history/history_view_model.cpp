/*
 * Words the deletion history for the view and starts restores and exports through the shared
 * notifier. The text functions keep no state: they look up the current language on each call, and
 * outcome texts, icons and tones all go through history::shownOutcome, so they agree on what an
 * item is. An action sets m_asked before it calls the notifier. The notifier's finished signal
 * then reaches tellRestore or tellExport, which clears the flag and emits the toast.
 */
#include "history_view_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/junk_report.h"
#include "core/native/native_bridge.h"
#include "core/providers/history_notifier.h"
#include "history_rules.h"

namespace orvane::app {
namespace {

const Translations& texts() {
    return I18n::instance().texts();
}

// The count is passed as formatted text, so its digits and grouping follow the language.
QString counted(const char* key, qint64 count) {
    return texts().trPlatform(QString::fromLatin1(key),
                              {{QStringLiteral("count"), fmtCount(texts(), count)}});
}

} // namespace

HistoryViewModel::HistoryViewModel(QObject* parent) : QObject(parent) {
    auto& notifier = HistoryNotifier::instance();
    connect(&notifier, &HistoryNotifier::restoreFinished, this, &HistoryViewModel::tellRestore);
    connect(&notifier, &HistoryNotifier::exportFinished, this, &HistoryViewModel::tellExport);
}

QString HistoryViewModel::toolName(const QString& tool) const {
    const QString key = QStringLiteral("history.tools.") + tool;
    // The key is looked up before it is used, so a tool id without a name of its own reads as
    // "other".
    return texts().text(key) ? texts().tr(key) : texts().tr(QStringLiteral("history.tools.other"));
}

QString HistoryViewModel::toolIcon(const QString& tool) const {
    // The namespace is needed: a plain toolIcon(tool) would find this method and call itself
    // without end.
    return history::toolIcon(tool);
}

QString HistoryViewModel::runTime(qint64 seconds) const {
    return history::runTime(texts(), seconds);
}

QString HistoryViewModel::runSummary(qint64 items, qint64 bytes, qint64 restorable) const {
    const QString separator = listSeparator(texts());
    QString summary = counted("common.items", items) + separator + fmtBytes(texts(), bytes);
    // With nothing to put back the third part is left out together with its separator, so the line
    // does not end in one.
    if (restorable > 0) summary += separator + counted("history.restorable", restorable);
    return summary;
}

QString HistoryViewModel::runAccessibleName(const QString& tool, qint64 seconds, qint64 items,
                                            qint64 bytes, qint64 restorable) const {
    const QString separator = listSeparator(texts());
    return toolName(tool) + separator + runTime(seconds) + separator +
           runSummary(items, bytes, restorable);
}

QString HistoryViewModel::outcomeText(const QString& outcome, const QString& reason,
                                      bool restorable) const {
    switch (history::shownOutcome(outcome, restorable)) {
    case history::Shown::InTrash:
        return texts().trPlatform(QStringLiteral("history.outcomes.inTrash"));
    case history::Shown::Gone:
        return texts().trPlatform(QStringLiteral("history.outcomes.gone"));
    case history::Shown::Restored:
        return texts().tr(QStringLiteral("history.outcomes.restored"));
    case history::Shown::Failed: {
        const QString key = QStringLiteral("history.reasons.") + reason;
        // The test looks for the plain key, so a reason needs a plain entry to be told, even where
        // a platform variant exists. Without one the general "other" reason is filled into the
        // failure text.
        const QString why = texts().text(key) ? texts().trPlatform(key)
                                              : texts().tr(QStringLiteral("history.reasons.other"));
        return texts().tr(QStringLiteral("history.outcomes.failed"),
                          {{QStringLiteral("reason"), why}});
    }
    case history::Shown::Removed:
        break;
    }
    return texts().tr(QStringLiteral("history.outcomes.removed"));
}

QVariant HistoryViewModel::itemSubtitle(const QString& path) const {
    if (!isBinItem(path)) return {};
    return I18n::instance().trPlatform(QStringLiteral("junk.cat.trash"));
}

QString HistoryViewModel::outcomeIcon(const QString& outcome, bool restorable) const {
    return history::outcomeIcon(history::shownOutcome(outcome, restorable));
}

QString HistoryViewModel::outcomeTone(const QString& outcome, bool restorable) const {
    // The tone follows the shown outcome, not the recorded one: "inTrash" with `restorable` false
    // is Gone, and so "plain" rather than "good".
    switch (history::shownOutcome(outcome, restorable)) {
    case history::Shown::InTrash:
    case history::Shown::Restored:
        return QStringLiteral("good");
    case history::Shown::Failed:
        return QStringLiteral("bad");
    case history::Shown::Removed:
    case history::Shown::Gone:
        break;
    }
    return QStringLiteral("plain");
}

void HistoryViewModel::restoreRun(const QString& run) {
    // busy() is read before the request, because a restore that starts at once could itself make
    // the notifier busy. The flag is also set before the call, so that an outcome that arrives
    // during it is still told.
    m_asked = !HistoryNotifier::instance().busy();
    HistoryNotifier::instance().restoreRun(run);
}

void HistoryViewModel::restoreItem(const QString& run, const QString& path) {
    m_asked = !HistoryNotifier::instance().busy();
    HistoryNotifier::instance().restoreItem(run, path);
}

void HistoryViewModel::exportRun(const QString& run) {
    NativeBridge::instance().pickFolder(
        this, [this, run](const Outcome<std::optional<QString>>& picked) {
            if (!picked.ok() || !picked.value() || picked.value()->isEmpty()) return;
            // Read once the folder is known, not when the dialog opens, because the notifier may
            // have become busy or idle in between.
            m_asked = !HistoryNotifier::instance().busy();
            HistoryNotifier::instance().exportRun(run, *picked.value());
        });
}

void HistoryViewModel::tellRestore(const RestoreResult& result) {
    // Tests and clears the flag in one step. The signal reaches each connected view, so one that
    // did not ask stays silent, and a later outcome is not told on the strength of an old request.
    if (!std::exchange(m_asked, false)) return;
    if (!result.ok) {
        emit toast(texts().tr(QStringLiteral("common.error")) + QStringLiteral(": ") + result.error,
                   true);
        return;
    }
    // Missed items take precedence over restored ones: with 10 put back and 2 missed, the toast
    // names the 2 and is shown as an error.
    if (result.missedCount() > 0) {
        emit toast(counted("history.restoreMissed", result.missedCount()), true);
        return;
    }
    emit toast(counted("history.restored", result.restored.size()), false);
}

void HistoryViewModel::tellExport(const HistoryExport& written) {
    // The same flag serves exports, cleared here before either message is sent.
    if (!std::exchange(m_asked, false)) return;
    if (written.ok)
        emit toast(texts().tr(QStringLiteral("history.exported"),
                              {{QStringLiteral("path"), written.path}}),
                   false);
    else
        emit toast(texts().tr(QStringLiteral("history.exportFailed"),
                              {{QStringLiteral("error"), written.error}}),
                   true);
}

} // namespace orvane::app

#pragma once

// The host's deletion history as the History view shows it: the runs,
// newest first, and the items of the one run that is open; and what the view
// does with them: put back a run or one item from the bin, write a run out
// as CSV.
//
// Contract: GUI thread only; one instance for the run (instance(), also the
// QML singleton HistoryNotifier). reload() reads the runs again (the view
// asks when it opens); a failed reload keeps the runs already shown.
// open(run) shows that run's items, or closes them when it is the open run.
// While a restore or an export runs (`busy`) another is ignored. Outcomes
// arrive once through restoreFinished(result) and exportFinished(written),
// after the runs (and the open run's items) have been read again. setState
// is the one writer.

#include "core/native/history_records.h"
#include "core/native/restore_result.h"
#include "history_models.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <functional>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge;

class HistoryNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString openRun READ openRun NOTIFY stateChanged)
    Q_PROPERTY(bool openLoading READ openLoading NOTIFY stateChanged)
    Q_PROPERTY(orvane::app::HistoryRunModel* runs READ runs CONSTANT)
    Q_PROPERTY(orvane::app::HistoryEntryModel* openItems READ openItems CONSTANT)

  public:
    struct State {
        std::optional<QList<HistoryRunSummary>> runs; // none before the first answer
        bool loading = false;
        QString error; // of the last reload that failed
        QString openRun;
        std::optional<QList<HistoryEntry>> openItems; // none while they load
        bool busy = false;
        bool operator==(const State&) const = default;
    };

    HistoryNotifier(NativeBridge& bridge, QObject* parent);
    static HistoryNotifier& instance();
    static HistoryNotifier* create(QQmlEngine*, QJSEngine*);

    const State& state() const { return m_state; }
    bool loading() const { return m_state.loading; }
    bool loaded() const { return m_state.runs.has_value(); }
    QString error() const { return m_state.error; }
    bool busy() const { return m_state.busy; }
    QString openRun() const { return m_state.openRun; }
    bool openLoading() const { return !m_state.openRun.isEmpty() && !m_state.openItems; }
    HistoryRunModel* runs() { return &m_runs; }
    HistoryEntryModel* openItems() { return &m_openItems; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void open(const QString& run);
    // Every item of the run that the bin holds, or only the one at `path`.
    Q_INVOKABLE void restoreRun(const QString& run);
    Q_INVOKABLE void restoreItem(const QString& run, const QString& path);
    Q_INVOKABLE void exportRun(const QString& run, const QString& folder);

  signals:
    void stateChanged();
    void restoreFinished(const orvane::app::RestoreResult& result);
    void exportFinished(const orvane::app::HistoryExport& written);

  private:
    void restore(const QString& run, const QStringList& paths);
    void loadOpenItems();
    // Reads the runs and the open run's items again, then calls `then`.
    void refresh(std::function<void()> then);
    void setBusy(bool busy);
    void setState(State next);

    NativeBridge& m_bridge;
    HistoryRunModel m_runs{this};
    HistoryEntryModel m_openItems{this};
    State m_state;
};

} // namespace orvane::app

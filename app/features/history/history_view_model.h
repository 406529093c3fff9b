#pragma once

// What the History view shows of HistoryNotifier, written out in the current
// language, and the actions it takes through it. The view's bindings read
// I18n.revision beside these functions, so that they follow a change of
// language.
//
// Contract: created by the view (QML_ELEMENT) and gone with it, while the
// notifier lives for the run. The outcome of a restore or an export this
// view asked for arrives once through `toast(message, error)`.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariant>

namespace orvane::app {

struct HistoryExport;
struct RestoreResult;

class HistoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

  public:
    explicit HistoryViewModel(QObject* parent = nullptr);

    Q_INVOKABLE QString toolName(const QString& tool) const;
    Q_INVOKABLE QString toolIcon(const QString& tool) const;
    Q_INVOKABLE QString runTime(qint64 seconds) const;
    // "12 items · 340 MB · 3 can be put back" (the last part only when so).
    Q_INVOKABLE QString runSummary(qint64 items, qint64 bytes, qint64 restorable) const;
    // What a screen reader says of a run: its tool, time and summary.
    Q_INVOKABLE QString runAccessibleName(const QString& tool, qint64 seconds, qint64 items,
                                          qint64 bytes, qint64 restorable) const;
    Q_INVOKABLE QString outcomeText(const QString& outcome, const QString& reason,
                                    bool restorable) const;
    // The line that stands for an item's path: the bin's name in the
    // platform's words for an emptied bin (whose path means nothing to a
    // user), null for a real path.
    Q_INVOKABLE QVariant itemSubtitle(const QString& path) const;
    Q_INVOKABLE QString outcomeIcon(const QString& outcome, bool restorable) const;
    // "good" (put back, in the bin), "bad" (failed) or "plain".
    Q_INVOKABLE QString outcomeTone(const QString& outcome, bool restorable) const;

    Q_INVOKABLE void restoreRun(const QString& run);
    Q_INVOKABLE void restoreItem(const QString& run, const QString& path);
    // Asks for a folder, then writes the run there as CSV.
    Q_INVOKABLE void exportRun(const QString& run);

  signals:
    void toast(const QString& message, bool error);

  private:
    void tellRestore(const RestoreResult& result);
    void tellExport(const HistoryExport& written);

    // Set while this view's restore or export runs, so that only its outcome is told.
    bool m_asked = false;
};

} // namespace orvane::app

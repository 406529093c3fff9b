#pragma once

// What the optimizer shows, read from MemoryNotifier and StartupNotifier and
// written out in the current language, and what it does: free memory (the
// page's own run, with its result line) and switch or remove startup items
// through StartupNotifier.
//
// One-shot outcomes reach the page through `toast` (a failed memory run, a
// refused startup change), only while the page lives. A memory run still
// under way when the page goes finishes without touching anything.
//
// Contract: created by the page (QML_ELEMENT) and gone with it.

#include "core/native/memory_info.h"
#include "core/native/outcome.h"
#include "core/native/startup_item.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <optional>

namespace orvane::app {

class OptimizerPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool memoryReady READ memoryReady NOTIFY memoryChanged)
    Q_PROPERTY(double usedShare READ usedShare NOTIFY memoryChanged)
    Q_PROPERTY(bool pressureHigh READ pressureHigh NOTIFY memoryChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY memoryChanged)
    Q_PROPERTY(QString usedOfText READ usedOfText NOTIFY memoryChanged)
    // label, value, color
    Q_PROPERTY(QVariantList figures READ figures NOTIFY memoryChanged)
    // name, memText, share; the first 8, bars scaled by the largest listed
    Q_PROPERTY(QVariantList processes READ processes NOTIFY memoryChanged)
    Q_PROPERTY(bool freeing READ freeing NOTIFY freeingChanged)
    Q_PROPERTY(QString freeLabel READ freeLabel NOTIFY freeingChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY freeingChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY freeingChanged)
    // True when the result line reads as a success (green).
    Q_PROPERTY(bool resultFreed READ resultFreed NOTIFY freeingChanged)

  public:
    explicit OptimizerPageModel(QObject* parent = nullptr);

    bool memoryReady() const;
    double usedShare() const;
    bool pressureHigh() const;
    QString percentText() const;
    QString usedOfText() const;
    QVariantList figures() const;
    QVariantList processes() const;
    bool freeing() const { return m_freeing; }
    QString freeLabel() const;
    bool hasResult() const { return m_result.has_value(); }
    QString resultText() const;
    bool resultFreed() const;

    Q_INVOKABLE bool sideBySide(double width) const;
    Q_INVOKABLE QColor kindColor(const QString& kind) const;
    // The kind's label, then the separator and the path shortened to 70
    // characters when there is a path; always left to right. A row that has
    // less room shortens the path further from its front: it measures the
    // lead (the label and the separator) and passes the path as it fits.
    Q_INVOKABLE QString startupDetail(const QString& kind, const QString& path) const;
    Q_INVOKABLE QString startupLead(const QString& kind, const QString& path) const;
    Q_INVOKABLE QString startupPath(const QString& path) const;

    // Frees memory once; a press while a run is under way does nothing.
    Q_INVOKABLE void freeMemory();
    Q_INVOKABLE void setEnabled(const orvane::app::StartupItem& item, bool enabled);
    Q_INVOKABLE void remove(const orvane::app::StartupItem& item);

  signals:
    void memoryChanged();
    void freeingChanged();
    void toast(const QString& message, bool error);

  private:
    void finishFreeing(const Outcome<MemoryOptimizeResult>& outcome);
    void refused(bool ok);

    bool m_freeing = false;
    std::optional<MemoryOptimizeResult> m_result;
};

} // namespace orvane::app

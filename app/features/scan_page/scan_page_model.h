#pragma once

// What every scan tool's page shows of its tool's cycle, and the actions
// they share: scan, stop, select, delete, reveal. Which body the page shows
// is `body` (a ScanPageBody value). Each page's model derives from it and
// adds only what its page alone shows; ScanToolPage lays out the rest.
//
// A deletion's outcome arrives once through `cleaned`: the DeleteResult as
// a map (DeleteResult::toVariant) with "toast", the success toast's text or
// "" for none, and "kept", whether what went to the bin was kept there. An
// undo's through `undone`: {"toast", "error"}, the toast to show (an error
// toast when something did not come back) or "" for none. The model belongs to the page, so a page
// that has been left is never called back.
//
// Contract: GUI thread only; created by its page and gone with it, while
// the tool's notifier lives for the whole run. `changed` follows every
// change of the cycle and of the language; figures that a derived model
// keeps from the result or the selection are brought up to date in
// refreshFigures(), which runs before `changed`.

#include "scan_page_body.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

namespace orvane::app {

class ScanNotifier;
struct DeleteResult;
namespace scan_page {
struct PageFacts;
} // namespace scan_page

class ScanPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each scan page creates its own model")
    Q_PROPERTY(orvane::app::ScanPageBody::Value body READ body NOTIFY changed)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
    Q_PROPERTY(bool selectionBarShown READ selectionBarShown NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool cleaning READ cleaning NOTIFY changed)
    // Whether the scan button may be pressed.
    Q_PROPERTY(bool canScan READ canScan NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // A ScanProgress as a map (task, path, count, bytes), or null.
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    // The running scan's own headline in place of the bytes found, or null.
    Q_PROPERTY(QVariant headline READ headline NOTIFY changed)
    // The failed scan's text; "" in every other state.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // For a screen reader: the scan's stage (a UiRules.TaskStage value) and
    // what it found or why it failed.
    Q_PROPERTY(int taskStage READ taskStage NOTIFY changed)
    Q_PROPERTY(QString taskDetail READ taskDetail NOTIFY changed)
    Q_PROPERTY(qint64 lastFreed READ lastFreed NOTIFY changed)
    Q_PROPERTY(qint64 lastFailed READ lastFailed NOTIFY changed)
    Q_PROPERTY(QString bannerDetail READ bannerDetail NOTIFY changed)
    // What the banner says of items kept in the bin or put back: in place
    // of its freed message (headline) or under it (note); "" for nothing.
    Q_PROPERTY(QString bannerHeadline READ bannerHeadline NOTIFY changed)
    Q_PROPERTY(QString bannerNote READ bannerNote NOTIFY changed)
    // The last deletion's kept items can be put back now (the banner's Undo).
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool restoring READ restoring NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY changed)

  public:
    ScanPageBody::Value body() const;
    virtual bool hasResults() const;
    bool selectionBarShown() const;
    bool busy() const;
    bool cleaning() const;
    virtual bool canScan() const { return true; }
    virtual QString subtitle() const = 0;
    QVariant progress() const;
    virtual QVariant headline() const { return {}; }
    QString error() const;
    int taskStage() const;
    QString taskDetail() const;
    qint64 lastFreed() const;
    qint64 lastFailed() const;
    QString bannerDetail() const;
    QString bannerHeadline() const;
    QString bannerNote() const;
    bool canUndo() const;
    bool restoring() const;
    int selectedCount() const;
    virtual qint64 selectedBytes() const = 0;

    Q_INVOKABLE bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) const;
    // Why the selection may not be deleted now, as the error toast says it;
    // "" when it may.
    Q_INVOKABLE virtual QString deletionRefusal() const { return {}; }

    Q_INVOKABLE virtual void scan() = 0;
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE virtual void reveal(const QString& path);
    Q_INVOKABLE void deleteSelected(bool toTrash);
    Q_INVOKABLE void undo();
    // Keeps the path from now on (the keep-list) and takes it out of the
    // results at once.
    Q_INVOKABLE void alwaysKeep(const QString& path);

  signals:
    void changed();
    void cleaned(const QVariantMap& result);
    void undone(const QVariantMap& result);
    // After alwaysKeep(): the toast that says so.
    void alwaysKept(const QString& message);

  protected:
    ScanPageModel(ScanNotifier& tool, QObject* parent);

    ScanNotifier& tool() const { return m_tool; }
    // This page's own deletion runs (not one started elsewhere).
    bool deleting() const { return m_deleting; }

    // The result's entries, and those of them the page shows.
    virtual int resultCount() const = 0;
    virtual int shownCount() const { return resultCount(); }
    virtual void refreshFigures() {}
    // The success toast after a deletion; "" for none.
    virtual QString doneToast(const DeleteResult&) const { return {}; }

  private:
    scan_page::PageFacts pageFacts() const;
    void resultOrSelectionChanged();

    ScanNotifier& m_tool;
    QString keptNewsText() const;

    // Set while this page's deletion runs, so that only its outcome is told.
    bool m_deleting = false;
    bool m_undoing = false;
};

} // namespace orvane::app

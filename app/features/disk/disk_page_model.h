#pragma once

// What the disk analyzer screen shows, read from DiskNotifier and written out
// in the current language, and the operations it offers: choose a folder,
// analyse, stop, open a folder of the map, go back along the breadcrumb,
// show an item in the file manager, choose items and delete them. Which body
// the page shows is `body` (a DiskPageModel.Body value).
//
// The path stack (the opened folders, the analysed root first) is the page's
// own and starts at the root of every new analysis; after a deletion this
// page asked for, it keeps the folders that are still there. It points into one copy of
// the tree taken when the result arrives, so the last tree stays on screen
// while a new analysis runs and after one fails. Children are named by their
// index in the shown node's `children`.
//
// Contract: created by the page (QML_ELEMENT) and gone with it; the host's
// answers to the folder questions reach it only while it lives.

#include "core/native/disk_node.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <memory>
#include <vector>

namespace orvane::app {

class DiskPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY changed)
    Q_PROPERTY(bool folderEnabled READ folderEnabled NOTIFY changed)
    // The header's analyse button: while a result is there and no analysis runs.
    Q_PROPERTY(bool reanalyzeShown READ reanalyzeShown NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString scanningTitle READ scanningTitle NOTIFY changed)
    // A ScanProgress as a map (task, path, count, bytes), or null.
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    // The failed analysis' text; "" in every other state.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // For a screen reader: the scan's stage (a UiRules.TaskStage value) and
    // what it found or why it failed.
    Q_PROPERTY(int taskStage READ taskStage NOTIFY changed)
    Q_PROPERTY(QString taskDetail READ taskDetail NOTIFY changed)
    // One entry per opened folder: label, iconName, last.
    Q_PROPERTY(QVariantList breadcrumb READ breadcrumb NOTIFY changed)
    Q_PROPERTY(QString shownPath READ shownPath NOTIFY changed)
    // The items chosen for deletion, anywhere in the tree.
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY changed)
    Q_PROPERTY(bool cleaning READ cleaning NOTIFY changed)
    // The last deletion's figures for the result banner.
    Q_PROPERTY(qint64 lastFreed READ lastFreed NOTIFY changed)
    Q_PROPERTY(qint64 lastFailed READ lastFailed NOTIFY changed)
    // A deletion that kept its items in the bin: what the banner says of
    // them (in place of the freed message, or under it), and its undo.
    Q_PROPERTY(QString bannerHeadline READ bannerHeadline NOTIFY changed)
    Q_PROPERTY(QString bannerNote READ bannerNote NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool restoring READ restoring NOTIFY changed)
    // The list beside the map, and the map's colours by file kind rather
    // than by place; both the page's own.
    Q_PROPERTY(bool listShown READ listShown WRITE setListShown NOTIFY colouringChanged)
    Q_PROPERTY(bool byKind READ byKind WRITE setByKind NOTIFY colouringChanged)
    // The kinds under the shown node, largest first: kind, text (its name,
    // bytes and share), color. Empty unless byKind.
    Q_PROPERTY(QVariantList kindLegend READ kindLegend NOTIFY changed)

  public:
    enum Body { Invitation, Scanning, Map };
    Q_ENUM(Body)

    explicit DiskPageModel(QObject* parent = nullptr);

    Body body() const;
    const QString& folder() const { return m_folder; }
    bool canAnalyze() const;
    bool folderEnabled() const;
    bool reanalyzeShown() const;
    QString subtitle() const;
    QString scanningTitle() const;
    QVariant progress() const;
    QString error() const;
    int taskStage() const;
    QString taskDetail() const;
    QVariantList breadcrumb() const;
    QString shownPath() const;
    int selectedCount() const;
    qint64 selectedBytes() const;
    bool cleaning() const;
    qint64 lastFreed() const;
    qint64 lastFailed() const;
    QString bannerHeadline() const;
    QString bannerNote() const;
    bool canUndo() const;
    bool restoring() const;
    Q_INVOKABLE bool bannerShown(bool bannerVisible) const;
    // Puts back what the last kept deletion left in the bin; the opened
    // folders stay open.
    Q_INVOKABLE void undo();
    bool listShown() const { return m_listShown; }
    void setListShown(bool shown);
    bool byKind() const { return m_byKind; }
    void setByKind(bool byKind);
    QVariantList kindLegend() const;

    // The node whose children the map shows, and the tree it belongs to
    // (null when there is none).
    const DiskNode* shownNode() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    std::shared_ptr<const DiskNode> tree() const { return m_tree; }

    // How a child of the shown node reads in the hover card and to a screen
    // reader.
    Q_INVOKABLE QString childName(int child) const;
    Q_INVOKABLE QString childDetail(int child) const;
    Q_INVOKABLE QString childPath(int child) const;
    Q_INVOKABLE QString childAccessibleName(int child) const;
    Q_INVOKABLE bool canOpen(int child) const;
    // Whether a child can be chosen for deletion (not the "other" sum), is
    // chosen, or failed to go in the last deletion.
    Q_INVOKABLE bool canSelect(int child) const;
    Q_INVOKABLE bool isSelected(int child) const;
    Q_INVOKABLE bool failed(int child) const;

    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void analyze();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void open(int child);
    // Back to breadcrumb entry `entry` (0 is the root).
    Q_INVOKABLE void goTo(int entry);
    Q_INVOKABLE void up();
    Q_INVOKABLE void reveal(int child);
    // Asks the map to make the child's tile current, as the keyboard does.
    Q_INVOKABLE void highlight(int child);
    Q_INVOKABLE void toggle(int child);
    // Makes the child the only chosen item (a tile's own Delete).
    Q_INVOKABLE void chooseOnly(int child);
    Q_INVOKABLE bool canReveal(int child) const;
    // On the keep-list: shown, never chosen for deletion.
    Q_INVOKABLE bool isKept(int child) const;
    // Puts the child on the keep-list and marks it kept at once.
    Q_INVOKABLE void alwaysKeep(int child);
    Q_INVOKABLE void deselectAll();
    // Deletes the chosen items; the outcome arrives through `cleaned`.
    Q_INVOKABLE void deleteSelected(bool toTrash);

  signals:
    void changed();
    void highlightRequested(int child);
    // Another node is shown (after `changed`).
    void shownChanged();
    // The list was shown or hidden, or the map's colouring changed.
    void colouringChanged();
    // A deletion this page asked for ended: the DeleteResult as a map.
    void cleaned(const QVariantMap& result);

  private:
    void takeResult();
    void showStack();
    void setFolder(const QString& folder);
    const DiskNode* child(int index) const;

    QString m_folder;
    QSet<QString> m_failed;
    bool m_deleting = false;
    bool m_keeping = false;
    bool m_undoing = false;
    bool m_listShown = true;
    bool m_byKind = false;
    std::shared_ptr<const DiskNode> m_tree;
    std::vector<const DiskNode*> m_stack;
};

} // namespace orvane::app

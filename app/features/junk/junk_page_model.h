#pragma once

// What the junk screen shows, read from JunkNotifier and written out in the
// current language, and the operations it offers: scan, stop, select, clean,
// reveal. Which body the page shows is `body` (a JunkPageModel.Body value).
// The category rows themselves are JunkNotifier's `categories`; the model
// adds how a row reads (name, hint, icon, check box).
//
// A clean's outcome arrives once through `cleaned` (freed bytes, the toast
// text or "" when nothing was freed, what went to the Recycle Bin). The model
// belongs to the page, so a page that has been left is never called back.
//
// Contract: created by the page (QML_ELEMENT) and gone with it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace orvane::app {

class JunkPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
    Q_PROPERTY(bool cleaning READ cleaning NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // A ScanProgress as a map (task, path, count, bytes), or null.
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    // The failed scan's text; "" in every other state.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(qint64 lastFreed READ lastFreed NOTIFY changed)
    Q_PROPERTY(qint64 lastFailed READ lastFailed NOTIFY changed)
    Q_PROPERTY(QString bannerDetail READ bannerDetail NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY changed)
    Q_PROPERTY(QString selectedBytesText READ selectedBytesText NOTIFY changed)
    Q_PROPERTY(QString ofTotalText READ ofTotalText NOTIFY changed)
    Q_PROPERTY(double selectedShare READ selectedShare NOTIFY changed)
    Q_PROPERTY(QString cleanLabel READ cleanLabel NOTIFY changed)
    // One segment (value, color) per category, in report order.
    Q_PROPERTY(QVariantList categorySegments READ categorySegments NOTIFY changed)

  public:
    enum Body { Invitation, Scanning, AllClear, Results };
    Q_ENUM(Body)

    explicit JunkPageModel(QObject* parent = nullptr);

    Body body() const;
    bool hasResults() const;
    bool cleaning() const;
    QString subtitle() const;
    QVariant progress() const;
    QString error() const;
    qint64 lastFreed() const;
    qint64 lastFailed() const;
    QString bannerDetail() const;
    int selectedCount() const;
    qint64 selectedBytes() const;
    QString selectedBytesText() const;
    QString ofTotalText() const;
    double selectedShare() const;
    QString cleanLabel() const;
    QVariantList categorySegments() const;

    // How a category row reads, in the current language.
    Q_INVOKABLE QString categoryName(const QString& categoryId) const;
    Q_INVOKABLE QString categoryHint(const QString& categoryId) const;
    Q_INVOKABLE QString categoryIcon(const QString& categoryId) const;
    Q_INVOKABLE QString itemsText(qint64 count) const;
    // A Qt.CheckState value.
    Q_INVOKABLE int checkState(int selectedCount, int itemCount) const;
    Q_INVOKABLE bool canReveal(const QString& path) const;
    // The line under an item's name: the bin's own name in the platform's
    // words for the Recycle Bin pseudo-path (whose path means nothing to a
    // user), null for a real path (the row then shows the path).
    Q_INVOKABLE QVariant itemSubtitle(const QString& path) const;

    Q_INVOKABLE bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) const;
    Q_INVOKABLE bool overviewShown(double bodyWidth) const;

    Q_INVOKABLE void scan();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE void toggleCategory(const QString& categoryId);
    // Every item of every category, category by category in report order.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void deleteSelected(bool toTrash);

  signals:
    void changed();
    // freed, toast, failed, inTrash, inTrashBytes
    void cleaned(const QVariantMap& result);

  private:
    // Set while this page's clean runs, so that only its outcome is announced.
    bool m_cleaning = false;
};

} // namespace orvane::app

#pragma once

// What the junk screen shows beyond every scan page's part, read from
// JunkNotifier and written out in the current language: the category rows
// (name, hint, icon, check box), the overview panel's figures, the clean
// button's label and the toast after a clean that freed space. The category
// rows themselves are JunkNotifier's `categories`.
//
// Contract: as ScanPageModel; created by the page (QML_ELEMENT).

#include "features/scan_page/scan_page_model.h"

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

namespace orvane::app {

class JunkPageModel : public orvane::app::ScanPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedBytesText READ selectedBytesText NOTIFY changed)
    Q_PROPERTY(QString ofTotalText READ ofTotalText NOTIFY changed)
    Q_PROPERTY(double selectedShare READ selectedShare NOTIFY changed)
    Q_PROPERTY(QString cleanLabel READ cleanLabel NOTIFY changed)
    // One segment (value, color) per category, in report order.
    Q_PROPERTY(QVariantList categorySegments READ categorySegments NOTIFY changed)

  public:
    explicit JunkPageModel(QObject* parent = nullptr);

    // A report without categories reads as no results: the header keeps the
    // invitation's subtitle and offers no rescan beside the all-clear one.
    bool hasResults() const override { return selectionBarShown(); }
    QString subtitle() const override;
    qint64 selectedBytes() const override;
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

    Q_INVOKABLE bool overviewShown(double bodyWidth) const;

    void scan() override;
    Q_INVOKABLE void toggleCategory(const QString& categoryId);
    // Every item of every category, category by category in report order.
    Q_INVOKABLE void selectAll();
    void reveal(const QString& path) override;

  protected:
    int resultCount() const override;
    QString doneToast(const DeleteResult& result) const override;
};

} // namespace orvane::app

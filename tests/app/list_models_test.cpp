/*
 * Checks which signals FileItemModel gives a view when its list or selection changes. A new list
 * that only lacks some rows removes those rows, the same paths with other field values give
 * dataChanged, and a reordered or longer list resets the model. The difference matters to a list
 * view, which has to start over after a reset.
 */
#include "core/providers/file_item_model.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane::app;

namespace {

// Equal paths give equal records, so replace() finds no changed field in the rows that stay.
QList<FileItem> files(const QStringList& paths) {
    QList<FileItem> out;
    for (const QString& path : paths) {
        FileItem item;
        item.path = path;
        item.size = path.size();
        out << item;
    }
    return out;
}

} // namespace

// Lists reach QML as models: a deletion removes exactly the rows that went.
class ListModelsTest : public QObject {
    Q_OBJECT

  private slots:
    void shrinkingRemovesRunsOfRows();
    void anyOtherChangeResets();
    void changedRowsAreAnnounced();
    void selectedRoleFollowsTheSelection();
};

void ListModelsTest::shrinkingRemovesRunsOfRows() {
    FileItemModel model(nullptr);
    model.replace(files({"/a", "/b", "/c", "/d", "/e"}));
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.replace(files({"/a", "/d"}));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(removed.count(), 2);
    // Bottom up: "/e" (row 4), then "/b" and "/c" (rows 1 to 2).
    QCOMPARE(removed.at(0).at(1).toInt(), 4);
    // Arguments 1 and 2 are the first and last row removed. Working upwards keeps the numbers
    // valid: taking out row 4 first leaves "/b" and "/c" at rows 1 to 2.
    QCOMPARE(removed.at(1).at(1).toInt(), 1);
    QCOMPARE(removed.at(1).at(2).toInt(), 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), FileItemModel::PathRole).toString(), "/d");
}

void ListModelsTest::anyOtherChangeResets() {
    FileItemModel model(nullptr);
    model.replace(files({"/a", "/b"}));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // The same two paths in another order are one reset; the added "/c" below is the second.
    model.replace(files({"/b", "/a"}));
    model.replace(files({"/b", "/a", "/c"}));
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 3);
}

void ListModelsTest::changedRowsAreAnnounced() {
    FileItemModel model(nullptr);
    model.replace(files({"/a", "/b"}));
    QList<FileItem> next = model.records();
    // Only row 1 differs from what is shown, so exactly one dataChanged is expected, naming that
    // row.
    next[1].size = 99;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.replace(next);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(model.data(model.index(1), FileItemModel::SizeRole).toLongLong(), 99);
}

void ListModelsTest::selectedRoleFollowsTheSelection() {
    FileItemModel model(nullptr);
    model.replace(files({"/a", "/b"}));
    QCOMPARE(model.roleNames().value(FileItemModel::SelectedRole), "selected");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The selection is kept apart from the records: setting it announces changed data, and
    // SelectedRole then answers for each row by its path.
    model.setSelection(PathSelection({"/b"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0), FileItemModel::SelectedRole).toBool(), false);
    QCOMPARE(model.data(model.index(1), FileItemModel::SelectedRole).toBool(), true);
    QCOMPARE(model.data(model.index(1), FileItemModel::ItemRole).value<FileItem>().path, "/b");
}

QTEST_GUILESS_MAIN(ListModelsTest)
#include "list_models_test.moc"

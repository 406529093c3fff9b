/*
 * Answers the folder picker's modal dialog from a timer, because the picker does not return until
 * the dialog closes. Each test queues its answer first and then calls the picker, which gives a
 * path or nothing.
 */
#include "desktop/folder_picker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace orvane::app;

namespace {

// Answers the folder dialog as soon as it is open (it runs its own event loop).
void whenDialogOpens(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up on this pass, so the wait queues itself again. The capture is
        // const in this lambda, so answer is copied.
        if (!dialog) return whenDialogOpens(answer);
        answer(*dialog);
    });
}

} // namespace

class FolderPickerTest : public QObject {
    Q_OBJECT

  private slots:
    void givesTheChosenFolder();
    void givesNothingWhenCancelled();
};

void FolderPickerTest::givesTheChosenFolder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString chosen = QDir(folder.path()).canonicalPath();
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenDialogOpens([&](QFileDialog& dialog) {
        mode = dialog.fileMode();
        dialog.setDirectory(chosen);
        // accept is protected in QFileDialog but public in QDialog; the virtual call still runs
        // the file dialog's own version.
        static_cast<QDialog&>(dialog).accept();
    });
    const std::optional<std::string> picked = pickFolderWithDialog();
    QCOMPARE(mode, QFileDialog::Directory);
    QVERIFY(picked);
    QCOMPARE(QString::fromStdString(*picked), QDir::toNativeSeparators(chosen));
}

void FolderPickerTest::givesNothingWhenCancelled() {
    whenDialogOpens([](QFileDialog& dialog) { dialog.reject(); });
    QVERIFY(!pickFolderWithDialog());
}

QTEST_MAIN(FolderPickerTest)
#include "folder_picker_test.moc"

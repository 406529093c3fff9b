// The large files notifier through a scripted host: nothing selected after a
// scan, and a deletion reached from the folder the scan walked.

#include "core/providers/large_files_notifier.h"
#include "scan_notifier_test.h"
#include "support/host_scripts.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

void ScanNotifierTest::largeFilesAfterDelete() {
    auto large = make<LargeFilesNotifier>();
    QVERIFY(host().load(reply("scanLargeFiles", R"({"items": [
        {"path": "/a", "size": 30}, {"path": "/b", "size": 20}, {"path": "/c", "size": 10}]})")));
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 20})")));
    QSignalSpy scanned(large.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(large.get(), &ScanNotifier::deleteFinished);
    large->scan("/home/u", 5);
    QVERIFY(scanned.wait());
    QVERIFY(large->selectedPaths().isEmpty());
    large->toggle("/b");
    large->deleteSelected(false);
    QVERIFY(deleted.wait());
    // The host reaches the deleted paths from the folder the scan walked.
    QCOMPARE(host().lastArguments("deleteItems")["roots"], host::Value(host::ValueList{"/home/u"}));
    QCOMPARE(paths(*large->state().result), QStringList({"/a", "/c"}));
    QCOMPARE(large->items()->rowCount(), 2);
}

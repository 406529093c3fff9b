// The disk analyzer's notifier through a scripted host.

#include "core/providers/disk_notifier.h"
#include "scan_notifier_test.h"
#include "support/host_scripts.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

void ScanNotifierTest::rootIsRememberedAndDiskTreeKept() {
    auto disk = make<DiskNotifier>();
    QCOMPARE(disk->lastRoot(), QString());
    QVERIFY(host().load(reply("analyzeDisk", R"({"name": "u", "path": "/home/u",
        "size": 30, "isDir": true, "children": [{"name": "…", "isOther": true, "size": 30}]})")));
    QSignalSpy scanned(disk.get(), &ScanNotifier::scanFinished);
    disk->analyze("/home/u");
    QCOMPARE(disk->lastRoot(), "/home/u");
    QVERIFY(scanned.wait());
    QCOMPARE(disk->root().children.size(), size_t(1));
    QVERIFY(disk->root().children[0].isOther);
}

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
    QCOMPARE(disk->root().children().size(), size_t(1));
    QVERIFY(disk->root().children()[0].isOther);
}

// A deletion from the map shrinks the tree without a new walk: the removed
// nodes leave, every ancestor loses their size and files, a failed item
// stays as it was, and a path the tree does not list changes nothing.
void ScanNotifierTest::diskDeletionShrinksTheTreeInPlace() {
    auto disk = make<DiskNotifier>();
    QVERIFY(host().load(reply("analyzeDisk", R"({"name": "u", "path": "/u", "size": 100,
        "files": 6, "isDir": true, "kinds": {"video": 40, "other": 60}, "children": [
          {"name": "v", "path": "/u/v", "size": 70, "files": 4, "isDir": true,
           "kinds": {"video": 40, "other": 30}, "children": [
            {"name": "a.mkv", "path": "/u/v/a.mkv", "size": 40, "files": 1},
            {"name": "w", "path": "/u/v/w", "size": 25, "files": 2, "isDir": true, "children": [
              {"name": "b", "path": "/u/v/w/b", "size": 20, "files": 1},
              {"name": "…", "isOther": true, "size": 5, "files": 1}]},
            {"name": "c", "path": "/u/v/c", "size": 5, "files": 1}]},
          {"name": "d", "path": "/u/d", "size": 30, "files": 2, "isDir": true, "children": [],
           "kinds": {"other": 30}}]})")));
    QVERIFY(host().load(reply("deleteItems", R"({"freed": 60, "failed": ["/u/v/c"]})")));
    QSignalSpy scanned(disk.get(), &ScanNotifier::scanFinished);
    QSignalSpy deleted(disk.get(), &ScanNotifier::deleteFinished);
    disk->analyze("/u");
    QVERIFY(scanned.wait());
    disk->setSelected({"/u/v/w/b", "/u/d", "/u/v/c", "/u/v/w/unlisted"});
    disk->deleteSelected(true);
    QVERIFY(deleted.wait());

    const DiskNode& root = disk->root();
    QCOMPARE(root.size, 50);
    QCOMPARE(root.files, 3);
    // The kinds lose what went: the file "b" has no kind of its own, "d" held other files.
    const auto kind = [](const DiskNode& node, host::FileKind which) {
        return node.kindBytes()[static_cast<size_t>(which)];
    };
    QCOMPARE(kind(root, host::FileKind::Video), 40);
    QCOMPARE(kind(root, host::FileKind::Other), 10);
    QCOMPARE(root.children().size(), size_t(1));
    const DiskNode& v = root.children()[0];
    QCOMPARE(v.size, 50);
    QCOMPARE(v.files, 3);
    QCOMPARE(kind(v, host::FileKind::Other), 10);
    QCOMPARE(v.children().size(), size_t(3)); // a.mkv, w, and c, which failed
    const DiskNode& w = v.children()[1];
    QCOMPARE(w.size, 5);
    QCOMPARE(w.files, 1);
    QVERIFY(w.children()[0].isOther);
    QCOMPARE(v.children()[2].path, "/u/v/c");
    // The failed item stays chosen, to be tried again.
    QCOMPARE(disk->selectedPaths(), QStringList({"/u/v/c"}));
    // The tree before it, which an undo starts from, shares what did not
    // change and lost nothing.
    const DiskNode& before = *disk->state().beforeDelete;
    QCOMPARE(before.size, 100);
    QCOMPARE(before.children().size(), size_t(2));
    QCOMPARE(before.children()[0].children()[1].children().size(), size_t(2));
}

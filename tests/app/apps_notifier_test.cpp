// The installed programs' notifier through a scripted host.

#include "core/providers/apps_notifier.h"
#include "scan_notifier_test.h"
#include "support/host_scripts.h"

#include <QSignalSpy>
#include <QTest>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::test;

// Two programs share the path /opt/a and differ only in name and bundle id, so a removal that
// matched by path would also drop "A too" and leave one row instead of two.
void ScanNotifierTest::removeAppDropsOnlyThatProgram() {
    auto apps = make<AppsNotifier>();
    QVERIFY(host().load(reply("listApps", R"({"apps": [
        {"name": "A", "path": "/opt/a", "bundleId": "dpkg:a"},
        {"name": "A too", "path": "/opt/a", "bundleId": "flatpak:a"},
        {"name": "B", "path": "/opt/b", "bundleId": "dpkg:b"}]})")));
    QSignalSpy scanned(apps.get(), &ScanNotifier::scanFinished);
    apps->scan();
    QVERIFY(scanned.wait());
    apps->removeApp(apps->state().result->at(0));
    QCOMPARE(apps->state().result->size(), 2);
    QCOMPARE(apps->state().result->at(0).name, "A too");
    QCOMPARE(apps->status(), ScanStatus::Done);
    // The row model has to shrink along with the state; updating just one would fail here.
    QCOMPARE(apps->apps()->rowCount(), 2);
}

import QtQuick
import QtTest
import Orvane
import Orvane.Core

// The sidebar's system disk block and its destinations.
Item {
    id: stage
    width: 300
    height: 800

    TestCase {
        name: "Sidebar"
        when: windowShown

        Component {
            id: sidebarComponent
            Sidebar { height: 800 }
        }

        Component {
            id: navItemComponent
            NavItem { width: 220; section: AppSection.Junk; labelKey: "nav.junk"; iconName: "auto_delete" }
        }

        function gib(n) { return n * 1024 * 1024 * 1024; }

        function diskOf(used, total) {
            return { name: "Local Disk (/)", total: total, used: used, free: total - used, isSystem: true };
        }

        function init() {
            NavNotifier.section = AppSection.Dashboard;
        }

        function test_noSystemDiskLeavesTheBlockOut() {
            const sidebar = createTemporaryObject(sidebarComponent, stage, { systemDisk: null });
            const slot = findChild(sidebar, "diskBlockSlot");
            verify(!slot.visible);
            compare(slot.item, null);
            verify(gapAboveDivider(sidebar) <= 12);
        }

        // From the end of the destinations to the divider.
        function gapAboveDivider(sidebar) {
            const destinations = findChild(sidebar, "destinations");
            const divider = findChild(sidebar, "divider");
            return divider.mapToItem(sidebar, 0, 0).y
                   - destinations.mapToItem(sidebar, 0, destinations.height).y;
        }

        function test_diskBlock_data() {
            return [
                { tag: "empty disk", used: 0, total: 0, percent: "0%", share: 0, red: false },
                { tag: "90 % full", used: gib(90), total: gib(100), percent: "90%", share: 0.9, red: false },
                { tag: "95 % full", used: gib(95), total: gib(100), percent: "95%", share: 0.95, red: true },
                { tag: "half full", used: gib(50), total: gib(100), percent: "50%", share: 0.5, red: false }
            ];
        }

        function test_diskBlock(data) {
            const sidebar = createTemporaryObject(sidebarComponent, stage,
                                                  { systemDisk: diskOf(data.used, data.total) });
            const slot = findChild(sidebar, "diskBlockSlot");
            verify(slot.visible);
            verify(gapAboveDivider(sidebar) > slot.height);
            compare(findChild(sidebar, "diskName").text, "Local Disk (/)");
            compare(findChild(sidebar, "usedPercent").text, data.percent);
            const track = findChild(sidebar, "track");
            const fill = findChild(sidebar, "fill");
            fuzzyCompare(fill.width, track.width * data.share, 0.5);
            verify(Qt.colorEqual(fill.color, data.red ? Theme.danger : Theme.accent));
            compare(findChild(sidebar, "freeLine").text,
                    Fmt.fmtBytes(data.total - data.used) + " free");
        }

        function test_diskBlockFollowsTheSummary() {
            const sidebar = createTemporaryObject(sidebarComponent, stage,
                                                  { systemDisk: diskOf(gib(50), gib(100)) });
            sidebar.systemDisk = diskOf(gib(96), gib(100));
            compare(findChild(sidebar, "usedPercent").text, "96%");
            verify(Qt.colorEqual(findChild(sidebar, "fill").color, Theme.danger));
            sidebar.systemDisk = null;
            verify(!findChild(sidebar, "diskBlockSlot").visible);
        }

        function test_navItemBecomesCurrentWhenTapped() {
            const item = createTemporaryObject(navItemComponent, stage);
            const label = findChild(item, "label");
            const dot = findChild(item, "currentDot");
            verify(!item.current);
            verify(!dot.visible);
            verify(Qt.colorEqual(label.color, Theme.vel.textSecondary));

            mouseClick(item);
            compare(NavNotifier.section, AppSection.Junk);
            verify(item.current);
            verify(dot.visible);
            compare(label.font.weight, Font.Bold);
            verify(Qt.colorEqual(label.color, Theme.vel.textPrimary));

            // Tapping the current destination changes nothing.
            const changes = sectionChanges.count;
            mouseClick(item);
            compare(NavNotifier.section, AppSection.Junk);
            compare(sectionChanges.count, changes);
        }

        function test_navItemFollowsTheDestination() {
            const item = createTemporaryObject(navItemComponent, stage);
            NavNotifier.section = AppSection.Junk;
            verify(item.current);
            NavNotifier.section = AppSection.Large;
            verify(!item.current);
            verify(!findChild(item, "currentDot").visible);
        }

        SignalSpy {
            id: sectionChanges
            target: NavNotifier
            signalName: "sectionChanged"
        }
    }
}

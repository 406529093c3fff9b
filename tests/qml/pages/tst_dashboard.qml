import QtQuick
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Dashboard
import "PageFinders.js" as Find

// The dashboard as the user meets it, against the scripted host: greeting,
// cards, thresholds, the smart clean button, keyboard and accessible names.
Item {
    id: root
    width: 1500
    height: 1100

    Component { id: pageComponent; DashboardPage { width: 1200; height: 1000 } }

    TestCase {
        name: "Dashboard"
        when: windowShown

        function disk(name, total, free, isSystem) {
            return { name: name, path: "/" + name, total: total, free: free, used: total - free,
                     isSystem: isSystem, isRemovable: false };
        }

        function summary(user, disks) {
            return { os: "Debian GNU/Linux 12", osVersion: "6.1.0-18", host: "atlas", user: user,
                     cpu: "AMD Ryzen 7 5800U", arch: "x86_64", cores: 16, memTotal: 16000000000,
                     uptime: 90000, disks: disks };
        }

        function memory(pressure, wired, compressed) {
            return { total: 16000000000, used: 9000000000, free: 7000000000, cached: 3000000000,
                     wired: wired, compressed: compressed, pressure: pressure, topProcesses: [] };
        }

        function showSummary(user, disks) {
            Host.answer("systemInfo", summary(user, disks));
            SystemInfoNotifier.reload();
            tryVerify(() => SystemInfoNotifier.hasValue && SystemInfoNotifier.value.user === user);
        }

        function showMemory(figures) {
            Host.answer("memoryInfo", figures);
            MemoryNotifier.refresh();
            tryVerify(() => MemoryNotifier.hasValue && MemoryNotifier.value.pressure === figures.pressure
                      && MemoryNotifier.value.wired === figures.wired);
        }

        function child(page, name) {
            return Find.findType(page, i => i.objectName === name);
        }

        // Runs first: the summary's first answer is held back, so the page
        // opens with nothing loaded.
        function test_a_beforeTheSummaryLoadsNamesAreEmptyAndCardsSpin() {
            Host.answer("systemInfo", summary("Ada Lovelace", [disk("Local Disk (/)", 100, 40, true)]), 60000);
            Host.answer("memoryInfo", memory(40, 0, 0), 60000);
            const page = createTemporaryObject(pageComponent, root);
            compare(child(page, "greeting").text, I18n.tr("dashboard.greeting", { name: "" }));
            compare(child(page, "subtitle").text, I18n.tr("dashboard.subtitle", { os: "" }));
            verify(child(page, "storageSpinner").visible);
            verify(child(page, "systemSpinner").visible);
            verify(child(page, "memorySpinner").visible);
        }

        function test_greetingUsesTheFirstWordOfTheUser_data() {
            return [
                { tag: "two words", user: "Ada Lovelace", name: "Ada" },
                { tag: "one word", user: "root", name: "root" },
                { tag: "empty", user: "", name: "" },
            ];
        }

        function test_greetingUsesTheFirstWordOfTheUser(data) {
            const page = createTemporaryObject(pageComponent, root);
            showSummary(data.user, [disk("Local Disk (/)", 100, 40, true)]);
            compare(child(page, "greeting").text, I18n.tr("dashboard.greeting", { name: data.name }));
            compare(child(page, "subtitle").text,
                    I18n.tr("dashboard.subtitle", { os: "Debian GNU/Linux 12 6.1.0-18" }));
            verify(!child(page, "storageSpinner").visible);
            verify(!child(page, "systemSpinner").visible);
        }

        function test_otherDisksRows_data() {
            return [
                { tag: "one disk", disks: [disk("Root", 100, 40, true)], rows: 0 },
                { tag: "four disks", rows: 2,
                  disks: [disk("Data", 100, 10, false), disk("Root", 100, 40, true),
                          disk("Backup", 100, 90, false), disk("Media", 100, 50, false)] },
                { tag: "none marked as the system's", rows: 2,
                  disks: [disk("First", 100, 10, false), disk("Second", 100, 40, false),
                          disk("Third", 100, 90, false)] },
            ];
        }

        function test_otherDisksRows(data) {
            const page = createTemporaryObject(pageComponent, root);
            showSummary("disk " + data.tag, data.disks);
            tryCompare(child(page, "otherDisks"), "count", data.rows);
        }

        function test_fullDiskTurnsTheGaugeRed() {
            const page = createTemporaryObject(pageComponent, root);
            showSummary("full", [disk("Root", 1000, 99, true)]);
            compare(child(page, "diskGauge").gradient, Theme.redGradient);
            showSummary("spacious", [disk("Root", 1000, 100, true)]);
            compare(child(page, "diskGauge").gradient, Theme.accentGradient);
        }

        function test_pressureTurnsRedFrom86_data() {
            return [
                { tag: "85", pressure: 85, red: false },
                { tag: "86", pressure: 86, red: true },
            ];
        }

        function test_pressureTurnsRedFrom86(data) {
            const page = createTemporaryObject(pageComponent, root);
            showMemory(memory(data.pressure, 1000000000, 500000000));
            const text = child(page, "pressureText");
            compare(text.text, Fmt.fmtPercent(data.pressure / 100));
            verify(Qt.colorEqual(text.color, data.red ? Theme.danger : Theme.accent));
        }

        function test_zeroWiredAndCompressedLeaveTheLegendButKeepTheirSegments() {
            const page = createTemporaryObject(pageComponent, root);
            showMemory(memory(50, 0, 0));
            const legend = child(page, "memoryLegend").entries.map(entry => entry.label);
            compare(legend, [I18n.tr("optimize.used"), I18n.tr("optimize.cached")]);
            compare(child(page, "memoryBar").segments.length, 5);
            showMemory(memory(51, 1000000000, 500000000));
            compare(child(page, "memoryLegend").entries.length, 4);
        }

        function test_machineCardsStandInARowFrom900_data() {
            return [
                { tag: "899", width: 899, row: false },
                { tag: "900", width: 900, row: true },
            ];
        }

        function test_machineCardsStandInARowFrom900(data) {
            const page = createTemporaryObject(pageComponent, root, { width: data.width + 56 });
            tryCompare(page, "contentWidth", data.width);
            const storage = child(page, "storageCard");
            const memoryCard = child(page, "memoryCard");
            const system = child(page, "systemCard");
            waitForRendering(page);
            if (data.row) {
                compare(memoryCard.y, storage.y);
                compare(system.y, storage.y);
                compare(memoryCard.height, storage.height);
                fuzzyCompare(storage.width / memoryCard.width, 5 / 4, 0.01);
            } else {
                verify(memoryCard.y > storage.y);
                verify(system.y > memoryCard.y);
                compare(storage.width, data.width);
            }
        }

        function test_quickActionsFourInARowAbove1100_data() {
            return [
                { tag: "1100", width: 1100, perRow: 2 },
                { tag: "1101", width: 1101, perRow: 4 },
            ];
        }

        function test_quickActionsFourInARowAbove1100(data) {
            const page = createTemporaryObject(pageComponent, root, { width: data.width + 56 });
            const actions = ["large", "duplicates", "apps", "disk"].map(key => child(page, "quickAction_" + key));
            waitForRendering(page);
            const firstRow = actions.filter(action => action.y === actions[0].y);
            compare(firstRow.length, data.perRow);
            fuzzyCompare(actions[0].width, (data.width - 14 * (data.perRow - 1)) / data.perRow, 0.5);
        }

        function test_quickActionDescriptionsKeepTwoLines_data() {
            return [{ tag: "four in a row", width: 1200 }, { tag: "two in a row", width: 700 }];
        }

        // A description too long for one line takes its second line rather
        // than being cut after the first.
        function test_quickActionDescriptionsKeepTwoLines(data) {
            const page = createTemporaryObject(pageComponent, root, { width: data.width + 56 });
            waitForRendering(page);
            for (const key of ["large", "duplicates", "apps", "disk"]) {
                const text = child(child(page, "quickAction_" + key), "description");
                verify(text.lineCount <= 2, key);
                verify(!text.truncated || text.lineCount === 2, key + " is cut after one line");
            }
        }

        function bottomOf(item, page) {
            return item.mapToItem(page, 0, item.height).y;
        }

        // Coming back to the dashboard with a summary whose system line wraps
        // (a long kernel name): the line pushes the rows below it down.
        function test_wrappingSystemLinePushesTheRowsBelow() {
            const wrapping = summary("wrap", [disk("Root", 100, 40, true)]);
            wrapping.osVersion = "6.12.48+deb13-cloud-amd64-preempt-dynamic-long-build-name";
            Host.answer("systemInfo", wrapping);
            SystemInfoNotifier.reload();
            tryVerify(() => SystemInfoNotifier.hasValue && SystemInfoNotifier.value.user === "wrap");
            const page = createTemporaryObject(pageComponent, root, { width: 1000 });
            waitForRendering(page);
            const line = child(page, "systemLine");
            verify(line.lineCount >= 2);
            verify(bottomOf(line, page) <= child(page, "cpuStat").mapToItem(page, 0, 0).y);
            const card = child(page, "systemCard");
            verify(bottomOf(child(page, "uptimeStat"), page) <= bottomOf(card, page));
        }

        // Keyboard focus on a card below the view scrolls it fully into view.
        function test_focusScrollsTheQuickActionIntoView() {
            const page = createTemporaryObject(pageComponent, root, { width: 1000, height: 500 });
            const scroll = child(page, "dashboardScroll");
            waitForRendering(page);
            for (const name of ["quickAction_disk", "smartCleanButton", "quickAction_apps"]) {
                const target = child(page, name);
                target.forceActiveFocus();
                const top = target.mapToItem(scroll, 0, 0).y;
                verify(top >= 0 && top + target.height <= scroll.height, name + " is not fully in view");
            }
        }

        function test_quickActionsAndMemoryCardLeadToTheirTools() {
            const page = createTemporaryObject(pageComponent, root);
            showMemory(memory(30, 0, 0));
            const targets = [
                ["quickAction_large", AppSection.Large], ["quickAction_duplicates", AppSection.Duplicates],
                ["quickAction_apps", AppSection.Apps], ["quickAction_disk", AppSection.Disk],
                ["memoryCard", AppSection.Optimize],
            ];
            for (const [name, section] of targets) {
                NavNotifier.section = AppSection.Dashboard;
                mouseClick(child(page, name));
                compare(NavNotifier.section, section, name);
            }
        }

        function test_b_smartCleanScansOnceThenOnlyLeadsToTheResult() {
            Host.answer("scanJunk", { categories: [{ id: "temp", size: 7000000,
                                                    items: [{ path: "/tmp/x", name: "x", size: 7000000 }] }],
                                      total: 7000000 });
            const page = createTemporaryObject(pageComponent, root);
            const button = child(page, "smartCleanButton");
            const before = Host.callCount("scanJunk");
            NavNotifier.section = AppSection.Dashboard;
            mouseClick(button);
            compare(NavNotifier.section, AppSection.Junk);
            compare(Host.callCount("scanJunk"), before + 1);
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            compare(button.text, I18n.tr("junk.found", { size: Fmt.fmtBytes(7000000) }));

            NavNotifier.section = AppSection.Dashboard;
            mouseClick(button);
            compare(NavNotifier.section, AppSection.Junk);
            compare(Host.callCount("scanJunk"), before + 1);
        }

        function test_smartCleanButtonIsBusyWhileTheJunkScanRuns() {
            Host.answer("scanJunk", { categories: [], total: 0 }, 300);
            const page = createTemporaryObject(pageComponent, root);
            const button = child(page, "smartCleanButton");
            JunkNotifier.scan();
            compare(JunkNotifier.status, ScanStatus.Scanning);
            verify(button.busy);
            verify(!button.pressable);
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            verify(!button.busy);
        }

        function test_statisticsLines() {
            const page = createTemporaryObject(pageComponent, root);
            SettingsNotifier.resetStats();
            compare(child(page, "lastCleanedText").text, I18n.tr("dashboard.neverCleaned"));
            compare(child(page, "totalFreedText").text,
                    I18n.tr("dashboard.totalFreed") + ": " + Fmt.fmtBytes(0));
            SettingsNotifier.recordFreed(2500000);
            compare(child(page, "lastCleanedText").text,
                    I18n.tr("dashboard.lastCleaned", { when: I18n.tr("common.today") }));
            compare(child(page, "totalFreedText").text,
                    I18n.tr("dashboard.totalFreed") + ": " + Fmt.fmtBytes(2500000));
        }

        function test_keyboardReachesEveryControlAndEachHasAName() {
            const page = createTemporaryObject(pageComponent, root);
            showSummary("keys", [disk("Root", 100, 40, true)]);
            showMemory(memory(30, 0, 0));
            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            verify(focusable.length >= 6);
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");

            const visited = [];
            page.forceActiveFocus();
            for (let step = 0; step < focusable.length; ++step) {
                keyClick(Qt.Key_Tab);
                visited.push(page.Window.activeFocusItem);
            }
            for (const item of focusable)
                verify(visited.indexOf(item) >= 0, item.objectName + " is not reached by Tab");

            NavNotifier.section = AppSection.Dashboard;
            child(page, "memoryCard").forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(NavNotifier.section, AppSection.Optimize);
            NavNotifier.section = AppSection.Dashboard;
            child(page, "quickAction_disk").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(NavNotifier.section, AppSection.Disk);
        }
    }
}

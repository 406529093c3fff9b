import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Optimize
import "PageFinders.js" as Find

// The optimizer as the user meets it, against the scripted host: the memory
// panel (ring, figures, the free button and its result line, the top
// processes), the startup panel (kinds, locks, the switch that waits for the
// host, removal behind its dialog), where the panels stand, and the keyboard.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; OptimizerPage { width: 1200; height: 900 } }

    TestCase {
        name: "OptimizerPage"
        when: windowShown

        readonly property real gb: 1000000000

        function memory(pressure, processes, wired) {
            return { total: 16 * gb, used: 8 * gb, free: 8 * gb, cached: 3 * gb, wired: wired || 0,
                     compressed: 0, pressure: pressure, topProcesses: processes || [] };
        }

        function processes(mems) {
            return mems.map((mem, i) => ({ pid: 100 + i, name: "proc" + i, mem: mem }));
        }

        function startup(name, path, kind, enabled, editable) {
            return { id: "/autostart/" + name + ".desktop", name: name, path: path, kind: kind,
                     enabled: enabled, runAtLoad: true, editable: editable };
        }

        readonly property var items: [
            startup("Notes", "/home/u/.config/autostart/notes.desktop", "loginItem", true, true),
            startup("Updater", "/etc/xdg/autostart/updater.desktop", "daemon", false, true),
            startup("Agent", "", "globalAgent", true, false),
        ]

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function overlayChild(name) {
            return Find.findType(T.Overlay.overlay, i => i.objectName === name);
        }

        function startupRow(page, name) {
            return child(page, "startup_" + name);
        }

        function processRows(page) {
            return Find.findAll(page, i => i.objectName.startsWith("process_"));
        }

        function closeToast() {
            if (Ui.currentToast) Ui.currentToast.close();
            tryCompare(Ui, "currentToast", null);
        }

        function openPage(width) {
            Host.answer("listStartupItems", { items: items });
            StartupNotifier.refresh();
            const page = createTemporaryObject(pageComponent, root, width ? { width: width } : {});
            tryVerify(() => ["Notes", "Updater", "Agent"].every(name => startupRow(page, name) !== null
                                                                   && startupRow(page, name).opacity === 1));
            tryVerify(() => child(page, "memoryRing") !== null && child(page, "memoryRing").visible);
            return page;
        }

        function showMemory(page, figures) {
            Host.answer("memoryInfo", figures);
            MemoryNotifier.refresh();
            tryVerify(() => MemoryNotifier.value.pressure === figures.pressure);
        }

        function initTestCase() {
            Host.answer("memoryInfo", memory(40), 400);
            Host.fail("listStartupItems", "no autostart folder");
        }

        // Runs first, while neither notifier has loaded.
        function test_a_firstLoadsShowSpinnersThenTheFailure() {
            const page = createTemporaryObject(pageComponent, root);
            verify(child(page, "memorySpinner").visible);
            verify(!child(page, "memoryRing").visible);
            tryVerify(() => child(page, "startupError").visible);
            verify(child(page, "startupError").text.indexOf("no autostart folder") >= 0);
            tryVerify(() => child(page, "memoryRing").visible);
            verify(!child(page, "memorySpinner").visible);

            Host.answer("listStartupItems", { items: [] });
            mouseClick(child(page, "reloadButton"));
            tryVerify(() => child(page, "noStartup").visible);
            verify(!child(page, "startupError").visible);
        }

        function test_twelveProcessesGiveEightRowsScaledByTheLargest() {
            const page = openPage();
            showMemory(page, memory(50, processes([800, 700, 600, 500, 400, 300, 200, 100, 50, 1600, 20, 10])));
            tryVerify(() => processRows(page).length === 8);
            const rows = processRows(page);
            compare(rows.map(r => r.name), ["proc0", "proc1", "proc2", "proc3", "proc4", "proc5", "proc6", "proc7"]);
            compare(rows[0].share, 0.5);
            compare(rows[7].share, 100 / 1600);
            compare(rows[0].memText, Fmt.fmtBytes(800));
        }

        function test_figureRowsOnlyAboveZero() {
            const page = openPage();
            showMemory(page, memory(50, [], 0));
            verify(Find.findText(page, I18n.tr("optimize.free")) !== null);
            verify(Find.findText(page, I18n.tr("optimize.cached")) !== null);
            compare(Find.findText(page, I18n.tr("optimize.wired")), null);
            showMemory(page, memory(51, [], 2 * gb));
            tryVerify(() => Find.findText(page, I18n.tr("optimize.wired")) !== null);
            compare(Find.findText(page, I18n.tr("optimize.compressed")), null);
        }

        function test_ringTurnsRedFrom86_data() {
            return [{ tag: "85", pressure: 85, red: false }, { tag: "86", pressure: 86, red: true }];
        }

        function test_ringTurnsRedFrom86(data) {
            const page = openPage();
            showMemory(page, memory(data.pressure));
            const ring = child(page, "memoryRing");
            const expected = data.red ? Theme.redGradient : Theme.accentGradient;
            compare(ring.gradient.length, expected.length);
            verify(Qt.colorEqual(ring.gradient[0], expected[0]));
            compare(ring.value, 0.5);
            compare(child(page, "percentText").text, Fmt.fmtPercent(0.5));
        }

        function test_resultLineAfterAFreeingRun_data() {
            return [
                { tag: "freed", reply: { ok: true, error: "", freed: 500000000, before: 0, after: 0, trimmed: 9 },
                  text: I18n.tr("optimize.freed", { size: Fmt.fmtBytes(500000000) }), green: true, toast: "" },
                { tag: "no change", reply: { ok: true, error: "", freed: 0, before: 0, after: 0, trimmed: 0 },
                  text: I18n.tr("optimize.noChange"), green: false, toast: "" },
                { tag: "refused", reply: { ok: false, error: "not permitted", freed: 0, before: 0, after: 0, trimmed: 0 },
                  text: "not permitted", green: false, toast: "not permitted" },
            ];
        }

        function test_resultLineAfterAFreeingRun(data) {
            const page = openPage();
            closeToast();
            Host.answer("optimizeMemory", data.reply);
            const reads = Host.callCount("memoryInfo");
            mouseClick(child(page, "freeButton"));
            tryVerify(() => child(page, "resultLine").visible);
            const line = child(page, "resultLine");
            compare(line.text, data.text);
            compare(Qt.colorEqual(line.color, Theme.accent), data.green);
            verify(Host.callCount("memoryInfo") > reads);
            if (data.toast === "") {
                compare(Ui.currentToast, null);
            } else {
                tryVerify(() => Ui.currentToast !== null);
                compare(Ui.currentToast.message, data.toast);
                verify(Ui.currentToast.error);
            }
        }

        function test_failedCallShowsItsTextAsAToastAndNoLine() {
            const page = openPage();
            closeToast();
            Host.fail("optimizeMemory", "channel closed");
            mouseClick(child(page, "freeButton"));
            tryVerify(() => Ui.currentToast !== null);
            verify(Ui.currentToast.message.indexOf("channel closed") >= 0);
            verify(!child(page, "resultLine").visible);
            verify(!child(page, "freeButton").busy);
        }

        function test_doublePressRunsOneOptimisation() {
            const page = openPage();
            Host.answer("optimizeMemory", { ok: true, error: "", freed: 0 }, 300);
            const runs = Host.callCount("optimizeMemory");
            const button = child(page, "freeButton");
            mouseClick(button);
            mouseClick(button);
            verify(button.busy);
            compare(button.text, I18n.tr("optimize.freeing"));
            verify(!child(page, "resultLine").visible);
            tryVerify(() => !button.busy);
            compare(Host.callCount("optimizeMemory"), runs + 1);
            compare(button.text, I18n.tr("optimize.freeMemory"));
        }

        function test_panelsStandSideBySideAbove980_data() {
            return [
                { tag: "980", width: 980, sideBySide: false },
                { tag: "981", width: 981, sideBySide: true },
            ];
        }

        function test_panelsStandSideBySideAbove980(data) {
            const page = openPage(data.width + 56);
            const body = child(page, "optimizeBody");
            compare(body.width, data.width);
            compare(child(page, "sideBySide") !== null, data.sideBySide);
            compare(child(page, "stacked") !== null, !data.sideBySide);
            const startupPanel = child(page, "startupPanel");
            if (data.sideBySide) {
                compare(child(page, "memoryPanel").width, 380);
                compare(startupPanel.x, 380 + 18);
            } else {
                compare(startupPanel.height, 520);
                verify(startupPanel.y > child(page, "memoryPanel").height);
            }
        }

        function test_kindLabelAndPathReadLeftToRight() {
            const page = openPage();
            const isolate = text => "\u2066" + text + "\u2069";
            compare(child(startupRow(page, "Agent"), "detail").text,
                    isolate(I18n.trPlatform("optimize.kindsWin.globalAgent")));
            compare(child(startupRow(page, "Notes"), "detail").text,
                    isolate(I18n.trPlatform("optimize.kindsWin.loginItem") + " · /home/u/.config/autostart/notes.desktop"));
            verify(Qt.colorEqual(startupRow(page, "Updater").tint, "#ff5c7a"));
            verify(Qt.colorEqual(startupRow(page, "Agent").tint, "#ffb454"));
            verify(Qt.colorEqual(startupRow(page, "Notes").tint, "#8b7cf6"));
        }

        // A path longer than the room the kind's label leaves gives way from
        // its front, once: the file's name stays in sight.
        function test_longPathIsShortenedOnceFromItsFront() {
            const path = "/home/u/.config/autostart/com.example.desktopclient.notes.desktop";
            Host.answer("listStartupItems", { items: [startup("Notes", path, "loginItem", true, true)] });
            StartupNotifier.refresh();
            const page = createTemporaryObject(pageComponent, root, { width: 700 });
            tryVerify(() => startupRow(page, "Notes") !== null);
            const detail = child(startupRow(page, "Notes"), "detail");
            tryVerify(() => detail.text.indexOf("\u2026") > 0);
            const text = detail.text;
            verify(text.startsWith("\u2066" + I18n.trPlatform("optimize.kindsWin.loginItem")), text);
            verify(text.endsWith("notes.desktop\u2069"), text);
            compare(text.split("\u2026").length, 2, text);
            verify(!detail.truncated, text);
        }

        function test_lockOnlyOnItemsThatNeedAnAdministrator() {
            const page = openPage();
            verify(child(startupRow(page, "Agent"), "lock").visible);
            verify(!child(startupRow(page, "Notes"), "lock").visible);
            verify(child(startupRow(page, "Agent"), "switch").activeFocusOnTab);
        }

        function test_switchMovesOnlyWhenTheHostConfirms() {
            const page = openPage();
            closeToast();
            const toggle = child(startupRow(page, "Notes"), "switch");
            verify(toggle.checked);
            Host.answer("setStartupItem", { ok: false, error: "Access denied" });
            mouseClick(toggle);
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.trPlatform("optimize.requiresAdmin"));
            verify(toggle.checked);
            compare(Host.lastArguments("setStartupItem").enabled, false);
            compare(Host.lastArguments("setStartupItem").id, "/autostart/Notes.desktop");
            compare(Host.lastArguments("setStartupItem").kind, "loginItem");

            closeToast();
            Host.answer("setStartupItem", { ok: true, error: "" });
            mouseClick(toggle);
            tryVerify(() => !child(startupRow(page, "Notes"), "switch").checked);
            compare(Ui.currentToast, null);
        }

        function test_removalAsksAndRefusalKeepsTheRow() {
            const page = openPage();
            closeToast();
            const calls = Host.callCount("removeStartupItem");
            mouseClick(child(startupRow(page, "Updater"), "removeButton"));
            let cancel;
            tryVerify(() => (cancel = overlayChild("cancelButton")) !== null && cancel.width > 0);
            verify(Find.findText(T.Overlay.overlay, I18n.tr("optimize.removeConfirm", { name: "Updater" })) !== null);
            mouseClick(cancel);
            tryVerify(() => overlayChild("cancelButton") === null);
            compare(Host.callCount("removeStartupItem"), calls);

            Host.answer("removeStartupItem", { ok: false, error: "Permission denied" });
            mouseClick(child(startupRow(page, "Updater"), "removeButton"));
            let remove;
            tryVerify(() => (remove = overlayChild("removeConfirmButton")) !== null && remove.width > 0);
            mouseClick(remove);
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.trPlatform("optimize.requiresAdmin"));
            verify(startupRow(page, "Updater") !== null);

            Host.answer("removeStartupItem", { ok: true, error: "" });
            mouseClick(child(startupRow(page, "Updater"), "removeButton"));
            tryVerify(() => (remove = overlayChild("removeConfirmButton")) !== null && remove.width > 0);
            mouseClick(remove);
            tryVerify(() => startupRow(page, "Updater") === null);
            compare(Host.lastArguments("removeStartupItem").id, "/autostart/Updater.desktop");
        }

        function test_keyboardReachesEveryControl() {
            const page = openPage();
            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            verify(focusable.indexOf(child(page, "freeButton")) >= 0);
            verify(focusable.indexOf(child(page, "reloadButton")) >= 0);
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");

            Host.answer("setStartupItem", { ok: true, error: "" });
            const toggle = child(startupRow(page, "Updater"), "switch");
            toggle.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryVerify(() => child(startupRow(page, "Updater"), "switch").checked);
            keyClick(Qt.Key_Tab);
            verify(child(startupRow(page, "Updater"), "removeButton").activeFocus);
        }
    }
}

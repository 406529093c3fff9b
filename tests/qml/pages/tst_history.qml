import QtQuick
import QtTest
import Orvane.Core
import Orvane.History
import Orvane.Ui
import "PageFinders.js" as Find

// The History view against the scripted host: the runs as the host lists
// them, a run opened into its items, restoring a run or one item, the
// export, the empty state, the keyboard and screen reader, and Persian.
Item {
    id: root
    width: 1100
    height: 900

    Component { id: viewComponent; HistoryView { width: 1000; height: 800 } }

    TestCase {
        name: "HistoryView"
        when: windowShown

        readonly property var runs: ({ runs: [
            { run: "b2c3d4e5", time: 1700000000, tool: "junk", items: 3, bytes: 3000, removed: 1,
              inTrash: 2, failed: 0, restored: 0, restorable: 1, restorableBytes: 1000 },
            { run: "a1b2c3d4", time: 1690000000, tool: "cli", items: 1, bytes: 10, removed: 1,
              inTrash: 0, failed: 0, restored: 0, restorable: 0, restorableBytes: 0 }
        ] })

        readonly property var junkRun: ({ ok: true, run: "b2c3d4e5", time: 1700000000, tool: "junk", items: [
            { path: "/home/u/.cache/app", bytes: 1000, outcome: "inTrash", where: "/T/files/app", reason: "", restorable: true },
            { path: "/home/u/.cache/old", bytes: 1500, outcome: "inTrash", where: "/T/files/old", reason: "", restorable: false },
            { path: "/var/cache/x.deb", bytes: 500, outcome: "failed", where: "", reason: "denied", restorable: false }
        ] })

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function openView(reply) {
            Host.answer("listHistory", reply === undefined ? runs : reply);
            Host.answer("historyRun", junkRun);
            const view = createTemporaryObject(viewComponent, root);
            tryVerify(() => HistoryNotifier.loaded && !HistoryNotifier.loading);
            return view;
        }

        // A run's card, once the list has made it.
        function card(view, run) {
            let found = null;
            tryVerify(() => (found = child(view, "run_" + run)) !== null);
            return found;
        }

        function openJunkRun(view) {
            mouseClick(child(card(view, "b2c3d4e5"), "runHead"));
            const items = child(card(view, "b2c3d4e5"), "runItems");
            tryVerify(() => items.count === 3);
            tryCompare(child(card(view, "b2c3d4e5"), "runDrawer"), "height",
                       Math.min(300, items.contentHeight + 12));
            return items;
        }

        function closeToast() {
            if (Ui.currentToast) Ui.currentToast.close();
            tryCompare(Ui, "currentToast", null);
        }

        function cleanup() {
            closeToast();
            if (HistoryNotifier.openRun !== "") HistoryNotifier.open(HistoryNotifier.openRun);
            I18n.locale = "en";
        }

        function test_runsAreListedNewestFirstWithWhatCanBePutBack() {
            const view = openView();
            compare(child(view, "historyRuns").count, 2);
            const junk = card(view, "b2c3d4e5");
            compare(child(junk, "runSummary").text,
                    I18n.tr("common.items", { count: "3" }) + Fmt.listSeparator() + Fmt.fmtBytes(3000) + Fmt.listSeparator()
                    + I18n.tr("history.restorable", { count: "1" }));
            verify(child(junk, "runTitle").text.startsWith(I18n.tr("history.tools.junk")));
            verify(child(junk, "restoreRun").visible);
            const cli = card(view, "a1b2c3d4");
            verify(child(cli, "runTitle").text.startsWith(I18n.tr("history.tools.cli")));
            verify(!child(cli, "restoreRun").visible);
            verify(!child(view, "historyEmpty").visible);
        }

        function test_anOpenRunTellsWhatBecameOfEachItem() {
            const view = openView();
            const items = openJunkRun(view);
            compare(Host.lastArguments("historyRun"), { run: "b2c3d4e5" });
            const rows = [0, 1, 2].map(i => child(items, "item_" + i));
            compare(child(rows[0], "itemOutcome").text, I18n.trPlatform("history.outcomes.inTrash"));
            verify(child(rows[0], "restoreItem").visible);
            compare(child(rows[1], "itemOutcome").text, I18n.trPlatform("history.outcomes.gone"));
            verify(!child(rows[1], "restoreItem").visible);
            compare(child(rows[2], "itemOutcome").text,
                    I18n.tr("history.outcomes.failed", { reason: I18n.tr("history.reasons.denied") }));
            verify(!child(rows[2], "restoreItem").visible);
            // A second tap closes it.
            mouseClick(child(card(view, "b2c3d4e5"), "runHead"));
            compare(HistoryNotifier.openRun, "");
        }

        function test_restoringARunOrAnItemAsksTheHostAndReadsTheHistoryAgain() {
            const view = openView();
            const items = openJunkRun(view);
            Host.answer("restoreItems", { restored: ["/home/u/.cache/app"], conflict: [], gone: [],
                                          failed: [], reasons: [], restoredBytes: 1000 });
            const listed = Host.callCount("listHistory");
            mouseClick(child(child(items, "item_0"), "restoreItem"));
            tryVerify(() => Ui.currentToast !== null);
            compare(Host.lastArguments("restoreItems"), { run: "b2c3d4e5", paths: ["/home/u/.cache/app"] });
            compare(Ui.currentToast.message, I18n.tr("history.restored", { count: "1" }));
            verify(!Ui.currentToast.error);
            compare(Host.callCount("listHistory"), listed + 1);
            closeToast();

            Host.answer("restoreItems", { restored: [], conflict: ["/home/u/.cache/app"], gone: [],
                                          failed: [], reasons: [], restoredBytes: 0 });
            mouseClick(child(card(view, "b2c3d4e5"), "restoreRun"));
            tryVerify(() => Ui.currentToast !== null);
            compare(Host.lastArguments("restoreItems"), { run: "b2c3d4e5" });
            compare(Ui.currentToast.message, I18n.tr("history.restoreMissed", { count: "1" }));
            verify(Ui.currentToast.error);
        }

        function test_exportWritesTheRunIntoTheFolderChosen() {
            const view = openView();
            Host.answer("pickFolder", "/home/u/Documents");
            Host.answer("exportHistoryRun", { ok: true, path: "/home/u/Documents/orvane-history-b2c3d4e5.csv" });
            mouseClick(child(card(view, "b2c3d4e5"), "exportRun"));
            tryVerify(() => Ui.currentToast !== null);
            compare(Host.lastArguments("exportHistoryRun"), { run: "b2c3d4e5", folder: "/home/u/Documents" });
            compare(Ui.currentToast.message,
                    I18n.tr("history.exported", { path: "/home/u/Documents/orvane-history-b2c3d4e5.csv" }));
            closeToast();
            // A dialog cancelled writes nothing.
            const exports = Host.callCount("exportHistoryRun");
            Host.answer("pickFolder", null);
            mouseClick(child(card(view, "a1b2c3d4"), "exportRun"));
            wait(50);
            compare(Host.callCount("exportHistoryRun"), exports);
        }

        function test_anEmptyHistorySaysSo() {
            const empty = openView({ runs: [] });
            verify(child(empty, "historyEmpty").visible);
            compare(child(empty, "historyRuns").count, 0);
        }

        // Tab reaches a run's head, which a screen reader names by its tool,
        // time and summary; Space opens it; Escape leaves the view.
        function test_keyboardAndScreenReader() {
            const view = openView();
            let left = 0;
            view.backAction = () => ++left;
            const head = child(card(view, "b2c3d4e5"), "runHead");
            compare(head.Accessible.role, Accessible.Button);
            verify(head.Accessible.name.startsWith(I18n.tr("history.tools.junk")));
            verify(head.Accessible.name.indexOf(I18n.tr("history.restorable", { count: "1" })) > 0);
            for (let i = 0; i < 8 && !head.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(head.activeFocus);
            keyClick(Qt.Key_Space);
            compare(HistoryNotifier.openRun, "b2c3d4e5");
            compare(head.Accessible.description, I18n.tr("history.collapse"));
            keyClick(Qt.Key_Escape);
            compare(left, 1);
        }

        function test_persianReadsRightToLeft() {
            const view = openView();
            I18n.locale = "fa";
            tryVerify(() => Theme.isRtl);
            const junk = card(view, "b2c3d4e5");
            verify(child(junk, "runTitle").text.startsWith(I18n.tr("history.tools.junk")));
            verify(child(junk, "runSummary").text.indexOf("۳") >= 0);
            compare(child(view, "historyBack").iconName, "arrow_forward");
        }
    }
}

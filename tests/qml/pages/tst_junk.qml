import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Junk
import "PageFinders.js" as Find

// The junk screen as the user meets it, against the scripted host: the
// states of the scan, the category cards and their check boxes, the clean
// flow with its banner, toast and Recycle Bin warning, and the keyboard.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; JunkPage { width: 1200; height: 900 } }

    TestCase {
        name: "JunkPage"
        when: windowShown

        function file(path, size) {
            return { path: path, name: path.substring(path.lastIndexOf("/") + 1), size: size,
                     isDir: false, modified: 1700000000, ext: "log" };
        }

        readonly property var report: ({
            categories: [
                { id: "temp", size: 3000, items: [file("/tmp/a.log", 1000), file("/tmp/b.log", 2000)] },
                { id: "userCache", size: 5000, items: [file("/home/u/.cache/app", 5000)] },
                { id: "trash", size: 4000, items: [{ path: "recycle:", name: "Trash", size: 4000, isDir: true }] },
            ],
            total: 12000, count: 4, cancelled: false
        })

        function deleted(freed, failed, inTrash) {
            return { freed: freed, failed: failed || [], ok: true, error: "", inTrash: inTrash || [],
                     inTrashBytes: inTrash ? freed : 0 };
        }

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function tile(page, id) {
            return child(page, "category_" + id);
        }

        function rows(page, id) {
            return Find.findAll(child(tile(page, id), "items"), i => i.toggleAction !== undefined && i.item !== undefined);
        }

        // Opens a card and waits for its drawer to finish opening.
        function openCard(page, id) {
            mouseClick(child(tile(page, id), "head"));
            const drawer = child(tile(page, id), "drawer");
            const list = child(drawer, "items");
            tryVerify(() => list.count > 0 && drawer.height === Math.min(420, list.contentHeight + 12) + 1);
            return rows(page, id);
        }

        function openPageWithResults(width) {
            Host.answer("scanJunk", report);
            const page = createTemporaryObject(pageComponent, root, width ? { width: width } : {});
            JunkNotifier.scan();
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => tile(page, "trash") !== null && tile(page, "trash").opacity === 1);
            return page;
        }

        function clean(page, reply) {
            Host.answer("deleteItems", reply);
            const before = Host.callCount("deleteItems");
            mouseClick(child(page, "selectionAction"));
            tryVerify(() => Host.callCount("deleteItems") === before + 1);
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
        }

        function closeToast() {
            if (Ui.currentToast) Ui.currentToast.close();
            tryCompare(Ui, "currentToast", null);
        }

        function init() {
            SettingsNotifier.setConfirmDeletes(false);
            SettingsNotifier.setToTrash(false);
            SettingsNotifier.setKeepInTrash(false);
        }

        // Runs first, while the junk cycle is still idle.
        function test_a_invitationBeforeTheFirstScan() {
            const page = createTemporaryObject(pageComponent, root);
            verify(child(page, "invitation").visible);
            compare(child(page, "adminHint").text, Fmt.platformPermissionHint());
            verify(!child(page, "scanError").visible);
            // The hint is centred under the invitation, error or not.
            const hint = child(page, "adminHint");
            const hero = child(page, "invitation");
            fuzzyCompare(hint.mapToItem(page, hint.width / 2, 0).x, hero.mapToItem(page, hero.width / 2, 0).x, 1);
            compare(child(page, "scaffold").selectionBar, null);
            compare(child(page, "resultBannerSlot").active, false);
        }

        function test_b_failedScanShowsItsErrorAboveTheHint() {
            Host.fail("scanJunk", "disk on fire");
            const page = createTemporaryObject(pageComponent, root);
            mouseClick(child(page, "scanButton"));
            tryCompare(JunkNotifier, "status", ScanStatus.Error);
            const error = child(page, "scanError");
            verify(error.visible);
            verify(error.text.indexOf("disk on fire") >= 0);
            verify(error.text.indexOf(I18n.tr("common.error")) === 0);
            verify(child(page, "invitation").visible);
        }

        function test_c_scanningViewStopsTheScan() {
            Host.answer("scanJunk", report, 400,
                        [{ task: "junk", path: "/tmp/a.log", count: 1, bytes: 1000 }]);
            const page = createTemporaryObject(pageComponent, root);
            JunkNotifier.scan();
            const view = child(page, "scanningView");
            verify(view !== null && view.visible);
            const cancels = Host.callCount("cancel");
            mouseClick(Find.findType(view, i => i.iconName === "stop"));
            compare(Host.callCount("cancel"), cancels + 1);
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => child(page, "scanningView") === null);
            verify(tile(page, "temp") !== null);
        }

        function test_defaultSelectionAndTheMixedCheckBox() {
            const page = openPageWithResults();
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.Checked);
            compare(child(tile(page, "userCache"), "categoryCheck").checkState, Qt.Checked);
            compare(child(tile(page, "trash"), "categoryCheck").checkState, Qt.Unchecked);
            compare(child(page, "scaffold").selectionBar, child(page, "selectionBar"));

            JunkNotifier.toggle("/tmp/a.log");
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.PartiallyChecked);
            mouseClick(child(tile(page, "temp"), "categoryCheck"));
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.Checked);
            mouseClick(child(tile(page, "temp"), "categoryCheck"));
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.Unchecked);
            mouseClick(child(tile(page, "trash"), "categoryCheck"));
            verify(JunkNotifier.isSelected("recycle:"));
        }

        // What the user cannot remove starts unselected and says why; it can
        // still be chosen (an administrator can clean it).
        function test_categoryOnlyAnAdministratorCanCleanStartsUnselected() {
            Host.answer("scanJunk", { categories: [
                { id: "systemCache", size: 7000, needsAdmin: true, items: [file("/var/cache/apt/archives/a.deb", 7000)] },
                { id: "temp", size: 1000, items: [file("/tmp/a.log", 1000)] }
            ], total: 8000 });
            const page = createTemporaryObject(pageComponent, root);
            JunkNotifier.scan();
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => tile(page, "systemCache") !== null);
            const system = tile(page, "systemCache");
            compare(child(system, "categoryCheck").checkState, Qt.Unchecked);
            compare(child(system, "hint").text, I18n.trPlatform("junk.needsAdmin"));
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.Checked);
            compare(child(tile(page, "temp"), "hint").text, tile(page, "temp").junk.categoryHint("temp"));
            mouseClick(child(system, "categoryCheck"));
            verify(JunkNotifier.isSelected("/var/cache/apt/archives/a.deb"));
        }

        function test_onlyOneCardIsOpen() {
            const page = openPageWithResults();
            const temp = tile(page, "temp");
            const cache = tile(page, "userCache");
            mouseClick(child(temp, "head"));
            verify(temp.expanded);
            tryVerify(() => child(temp, "drawer").height > 40);
            mouseClick(child(temp, "head"));
            verify(!temp.expanded);
            mouseClick(child(temp, "head"));
            mouseClick(child(cache, "head"));
            verify(cache.expanded);
            verify(!temp.expanded);
        }

        function test_recycleBinItemHasNoRevealButton() {
            const page = openPageWithResults();
            const trashRows = openCard(page, "trash");
            compare(trashRows.length, 1);
            const recycle = trashRows[0];
            verify(!child(recycle, "revealButton").visible);
            // The bin by its own name, never the pseudo-path.
            verify(Find.findText(recycle, "\u2066" + I18n.trPlatform("junk.cat.trash") + "\u2069") !== null);
            verify(Find.findType(recycle, i => typeof i.text === "string" && i.text.indexOf("recycle:") >= 0) === null);
            verify(!recycle.selected);
            mouseClick(recycle);
            verify(JunkNotifier.isSelected("recycle:"));
            verify(recycle.selected);

            const tempRows = openCard(page, "temp");
            compare(tempRows.length, 2);
            const reveals = Host.callCount("revealPath");
            const row = tempRows[0];
            verify(child(row, "revealButton").visible);
            mouseMove(row);
            mouseClick(child(row, "revealButton"));
            compare(Host.callCount("revealPath"), reveals + 1);
            compare(Host.lastArguments("revealPath").path, row.item.path);
        }

        function test_overviewBesideTheListAbove980_data() {
            return [
                { tag: "980", width: 980, shown: false },
                { tag: "981", width: 981, shown: true },
            ];
        }

        function test_overviewBesideTheListAbove980(data) {
            const page = openPageWithResults(data.width + 56);
            const list = child(page, "categoryList");
            compare(list.parent.width, data.width);
            compare(child(page, "overview").visible, data.shown);
            compare(list.x, data.shown ? 300 + 18 : 0);
        }

        function test_nothingSelectedDisablesTheClean() {
            const page = openPageWithResults();
            const action = child(page, "selectionAction");
            verify(action.pressable);
            mouseClick(Find.findText(child(page, "selectionBar"), I18n.tr("common.deselectAll")));
            compare(JunkNotifier.selectedCount, 0);
            verify(!action.pressable);
            mouseClick(Find.findText(child(page, "selectionBar"), I18n.tr("common.selectAll")));
            compare(JunkNotifier.selected, ["/tmp/a.log", "/tmp/b.log", "/home/u/.cache/app", "recycle:"]);
        }

        function test_cleanShowsBannerAndToastUntilClosed() {
            const page = openPageWithResults();
            closeToast();
            clean(page, deleted(3000));
            tryVerify(() => child(page, "resultBanner") !== null);
            compare(child(page, "resultBanner").freed, 3000);
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.tr("junk.done", { size: Fmt.fmtBytes(3000) }));

            mouseClick(Find.findType(child(page, "resultBanner"), i => i.iconName === "close"));
            tryCompare(child(page, "resultBannerSlot"), "active", false);

            JunkNotifier.setSelected(["recycle:"]);
            clean(page, deleted(4000));
            tryVerify(() => child(page, "resultBanner") !== null);
            compare(child(page, "resultBanner").freed, 4000);
        }

        // A long clean says how far it has come: the path it is at and the
        // bytes freed so far, as the host reports them inside a large path.
        function test_selectionBarFollowsTheCleanWhileItRuns() {
            // The scan's own last record must not pass for the clean's.
            Host.answer("scanJunk", report, 0, [{ task: "junk", path: "", count: 4, bytes: 12000 }]);
            const page = createTemporaryObject(pageComponent, root);
            JunkNotifier.scan();
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => tile(page, "temp") !== null);
            JunkNotifier.setSelected(["/tmp/a.log", "/tmp/b.log", "/home/u/.cache/app"]);
            // Long enough for the events below to arrive while it runs.
            Host.answer("deleteItems", deleted(8000), 3000);
            mouseClick(child(page, "selectionAction"));
            tryCompare(JunkNotifier, "status", ScanStatus.Cleaning);
            const text = child(child(page, "selectionBar"), "selectionText");
            compare(text.text, UiRules.selectionText(3, 8000));
            Host.sendEvent({ task: "delete", path: "/tmp/a.log", count: 1, bytes: 1000 });
            tryCompare(text, "text", I18n.tr("common.cleaningProgress",
                                             { count: Fmt.fmtCount(1), total: Fmt.fmtCount(3), size: Fmt.fmtBytes(1000) }));
            Host.sendEvent({ task: "delete", path: "/home/u/.cache/app", count: 3, bytes: 4200 });
            tryCompare(text, "text", I18n.tr("common.cleaningProgress",
                                             { count: Fmt.fmtCount(3), total: Fmt.fmtCount(3), size: Fmt.fmtBytes(4200) }));
            // Another tool's events say nothing about this clean.
            Host.sendEvent({ task: "large", path: "/x", count: 9, bytes: 9 });
            wait(50);
            verify(text.text.indexOf(Fmt.fmtBytes(4200)) >= 0);
            tryCompare(JunkNotifier, "status", ScanStatus.Done, 10000);
            compare(text.text, UiRules.selectionText(JunkNotifier.selectedCount, JunkNotifier.selectedBytes));
        }

        // The page fills the window, so its selection bar sits at the
        // window's foot: the toast must rise above it, not cover its text.
        function test_toastRisesAboveTheSelectionBar() {
            Host.answer("scanJunk", report);
            const page = createTemporaryObject(pageComponent, root, { width: root.width, height: root.height });
            JunkNotifier.scan();
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => tile(page, "temp") !== null);
            closeToast();
            JunkNotifier.setSelected(["/tmp/a.log"]);
            clean(page, deleted(1000));
            tryVerify(() => Ui.currentToast !== null && Ui.currentToast.opened);
            const bar = child(page, "selectionBar");
            verify(bar.visible);
            const toast = Ui.currentToast;
            const barTop = bar.mapToItem(toast.parent, 0, 0).y;
            verify(toast.y + toast.height <= barTop, "toast ends at " + (toast.y + toast.height) + ", bar starts at " + barTop);
            verify(toast.y > barTop - 200);
            closeToast();
        }

        // Keyboard focus that lands on a card below the view, or under the
        // selection bar, scrolls the card fully into view above the bar.
        function test_focusScrollsTheCardClearOfTheSelectionBar() {
            const ids = ["temp", "userCache", "userLogs", "systemCache", "developer", "browsers",
                         "crashReports", "thumbnails", "trash"];
            Host.answer("scanJunk", { categories: ids.map((id, i) => ({ id: id, size: 1000 - i,
                                                                         items: [file("/j/" + id, 1000 - i)] })),
                                      total: 9000 });
            const page = createTemporaryObject(pageComponent, root, { height: 560 });
            JunkNotifier.scan();
            tryCompare(JunkNotifier, "status", ScanStatus.Done);
            tryVerify(() => tile(page, "trash") !== null && tile(page, "trash").opacity === 1);
            const list = child(page, "categoryList");
            verify(list.contentHeight > list.height);
            const bar = child(page, "selectionBar");
            for (const id of ["trash", "temp", "browsers"]) {
                const head = child(tile(page, id), "head");
                head.forceActiveFocus();
                tryVerify(() => {
                    const top = head.mapToItem(page, 0, 0).y;
                    return top >= list.mapToItem(page, 0, 0).y
                           && top + head.height <= bar.mapToItem(page, 0, 0).y;
                }, 2000, id + " is not fully in view");
            }
        }

        function test_cleanThatFreesNothingShowsNoToast() {
            const page = openPageWithResults();
            closeToast();
            clean(page, { freed: 0, failed: ["/tmp/a.log"], ok: true, error: "permission denied",
                          inTrash: [], inTrashBytes: 0 });
            const banner = child(page, "resultBanner");
            verify(banner.danger);
            compare(banner.detail, "permission denied");
            wait(50);
            compare(Ui.currentToast, null);
            verify(JunkNotifier.isSelected("/tmp/a.log"));
            compare(child(tile(page, "temp"), "categoryCheck").checkState, Qt.Checked);
        }

        function test_everythingInTheRecycleBinShowsTheWarning() {
            SettingsNotifier.setToTrash(true);
            const page = openPageWithResults();
            JunkNotifier.setSelected(["/tmp/a.log", "/tmp/b.log"]);
            clean(page, deleted(3000, [], ["/tmp/a.log", "/tmp/b.log"]));
            compare(Host.lastArguments("deleteItems").toTrash, true);
            let close;
            tryVerify(() => (close = Find.findType(T.Overlay.overlay, i => i.objectName === "closeButton")) !== null
                      && close.width > 0);
            mouseClick(close);
            tryVerify(() => Find.findType(T.Overlay.overlay, i => i.objectName === "closeButton") === null);
            verify(tile(page, "temp") === null);
        }

        // Kept in the Recycle Bin, the items are not warned about: the
        // banner says where they are and offers Undo, which asks the host to
        // put the clean's run back and returns the items to the cards.
        function test_keptCleanIsUndoneFromItsBanner() {
            SettingsNotifier.setToTrash(true);
            SettingsNotifier.setKeepInTrash(true);
            const page = openPageWithResults();
            closeToast();
            JunkNotifier.setSelected(["/tmp/a.log", "/tmp/b.log"]);
            clean(page, { freed: 0, failed: [], ok: true, error: "", inTrash: ["/tmp/a.log", "/tmp/b.log"],
                          inTrashBytes: 3000 });
            const sent = Host.lastArguments("deleteItems");
            verify(sent.keepInTrash);
            compare(sent.tool, "junk");
            verify(sent.run.length > 0);
            const banner = child(page, "resultBanner");
            tryVerify(() => banner.message === I18n.trPlatform("common.keptInTrash",
                                                                { count: "2", size: Fmt.fmtBytes(3000) }));
            verify(tile(page, "temp") === null);
            wait(100);
            compare(Find.findType(T.Overlay.overlay, i => i.objectName === "closeButton"), null);

            const undo = child(banner, "undoButton");
            verify(undo.visible);
            compare(undo.Accessible.name, I18n.tr("common.undo"));
            Host.answer("restoreItems", { restored: ["/tmp/a.log", "/tmp/b.log"], conflict: [], gone: [],
                                          failed: [], reasons: [], restoredBytes: 3000 }, 100);
            mouseClick(undo);
            compare(Host.lastArguments("restoreItems"), { run: sent.run });
            verify(JunkNotifier.restoring);
            tryVerify(() => !JunkNotifier.restoring);
            compare(child(page, "resultBanner").message, I18n.tr("common.restoredCount", { count: "2" }));
            verify(!child(child(page, "resultBanner"), "undoButton").visible);
            tryVerify(() => tile(page, "temp") !== null);
            verify(JunkNotifier.isSelected("/tmp/a.log") && JunkNotifier.isSelected("/tmp/b.log"));
            compare(Ui.currentToast, null);
        }

        function test_confirmationGuardsTheClean() {
            SettingsNotifier.setConfirmDeletes(true);
            const page = openPageWithResults();
            const before = Host.callCount("deleteItems");
            mouseClick(child(page, "selectionAction"));
            let cancel;
            tryVerify(() => (cancel = Find.findType(T.Overlay.overlay, i => i.objectName === "cancelButton")) !== null
                      && cancel.width > 0);
            mouseClick(cancel);
            tryVerify(() => Find.findType(T.Overlay.overlay, i => i.objectName === "cancelButton") === null);
            compare(Host.callCount("deleteItems"), before);

            Host.answer("deleteItems", deleted(8000));
            mouseClick(child(page, "selectionAction"));
            let confirm;
            tryVerify(() => (confirm = Find.findType(T.Overlay.overlay, i => i.objectName === "deleteButton")) !== null
                      && confirm.width > 0);
            mouseClick(confirm);
            tryVerify(() => Host.callCount("deleteItems") === before + 1);
        }

        function test_removingEverythingShowsAllClear() {
            const page = openPageWithResults();
            mouseClick(Find.findText(child(page, "selectionBar"), I18n.tr("common.selectAll")));
            clean(page, deleted(12000));
            tryVerify(() => child(page, "allClear") !== null);
            compare(child(page, "scaffold").selectionBar, null);
            compare(child(page, "rescanButton"), null);
            verify(child(page, "resultBanner") !== null);
        }

        function test_cleanedCategoryLeavesAndOthersStay() {
            const page = openPageWithResults();
            JunkNotifier.setSelected(["/home/u/.cache/app", "/tmp/a.log"]);
            clean(page, deleted(6000));
            tryVerify(() => tile(page, "userCache") === null);
            verify(tile(page, "temp") !== null);
            compare(tile(page, "temp").itemCount, 1);
            compare(JunkNotifier.total, 6000);
        }

        function test_keyboardDrivesTheCards() {
            const page = openPageWithResults();
            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");

            const temp = tile(page, "temp");
            child(temp, "head").forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(temp.expanded);
            tryVerify(() => rows(page, "temp").length === 2);
            // On screen the check box comes before the head; so does its focus.
            child(temp, "categoryCheck").forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(child(temp, "head").activeFocus);
            keyClick(Qt.Key_Tab);
            const row = rows(page, "temp")[0];
            verify(row.activeFocus);
            keyClick(Qt.Key_Space);
            verify(!JunkNotifier.isSelected(row.item.path));
            compare(child(temp, "categoryCheck").checkState, Qt.PartiallyChecked);

            child(temp, "categoryCheck").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(child(temp, "categoryCheck").checkState, Qt.Checked);
            child(temp, "head").forceActiveFocus();
            keyClick(Qt.Key_Return);
            verify(!temp.expanded);
        }

        function test_rescanAnswersTheKeyboard() {
            const page = openPageWithResults();
            Host.answer("scanJunk", { categories: [], total: 0 });
            const scans = Host.callCount("scanJunk");
            child(page, "rescanButton").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(Host.callCount("scanJunk"), scans + 1);
            tryVerify(() => child(page, "allClear") !== null);
            compare(child(page, "scaffold").selectionBar, null);
            const again = child(page, "allClearRescan");
            again.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(Host.callCount("scanJunk"), scans + 2);
        }
    }
}

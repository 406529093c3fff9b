import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Duplicates
import "PageFinders.js" as Find

// The duplicates screen as the user meets it, against the scripted host and
// real files in a temporary folder: the states of the scan, the group cards,
// the automatic selections, the guard that keeps one copy, the check of the
// kept copies on disk before a deletion, the delete flow and the keyboard.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; DuplicatesPage { width: 1200; height: 900 } }

    TestCase {
        name: "DuplicatesPage"
        when: windowShown

        property int run: 0

        // A group as the host sends it: the copies' paths and times.
        function group(size, wasted, hash, files) {
            return { size: size, wasted: wasted, hash: hash,
                     paths: files.map(f => f.path), modified: files.map(f => f.modified) };
        }

        // Three groups of real files, made afresh for each test: "photo" with
        // copies modified at 100, 300 and 200 (one in "keep"), "video" with two
        // copies and a short hash, "notes" with two copies, none in "keep".
        function makeGroups() {
            ++run;
            const at = name => "run" + run + "/" + name;
            const photo = [Disk.file(at("a/photo.jpg"), 30, 100), Disk.file(at("b/photo.jpg"), 30, 300),
                           Disk.file(at("keep/photo.jpg"), 30, 200)];
            const video = [Disk.file(at("a/video.mkv"), 50, 1000), Disk.file(at("b/video.mkv"), 50, 2000)];
            const notes = [Disk.file(at("a/notes.txt"), 20, 10), Disk.file(at("b/notes.txt"), 20, 20)];
            return {
                keep: Disk.path(at("keep")),
                photo: photo.map(f => f.path), video: video.map(f => f.path), notes: notes.map(f => f.path),
                reply: { groups: [
                    group(50, 50, "0123abcd", video),
                    group(30, 60, "f".repeat(52) + "0123456789ab", photo),
                    group(20, 20, "9".repeat(64), notes),
                ] }
            };
        }

        function deleted(freed, failed) {
            return { freed: freed, failed: failed || [], ok: true, error: "", inTrash: [], inTrashBytes: 0 };
        }

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function cards(page) {
            const list = child(page, "groupList");
            return list ? Find.findAll(list, i => i.objectName.startsWith("group_") && i.hash !== undefined) : [];
        }

        function rowOf(page, path) {
            return Find.findType(child(page, "groupList"), i => i.item && i.item.path === path);
        }

        function openPage() {
            Host.answer("homeDir", "/home/u");
            const page = createTemporaryObject(pageComponent, root);
            tryVerify(() => child(page, "folderPill").path !== "");
            return page;
        }

        function openPageWithResults() {
            const made = makeGroups();
            Host.answer("scanDuplicates", made.reply);
            const page = openPage();
            mouseClick(child(page, "scanButton") || child(page, "rescanButton"));
            tryCompare(DuplicatesNotifier, "status", ScanStatus.Done);
            tryVerify(() => cards(page).length === 3 && cards(page).every(c => c.opacity === 1));
            made.page = page;
            return made;
        }

        function deleteWith(page, reply) {
            Host.answer("deleteItems", reply);
            mouseClick(child(page, "selectionAction"));
            tryCompare(DuplicatesNotifier, "status", ScanStatus.Done);
        }

        function closeToast() {
            if (Ui.currentToast) Ui.currentToast.close();
            tryCompare(Ui, "currentToast", null);
        }

        function init() {
            SettingsNotifier.setConfirmDeletes(false);
            SettingsNotifier.setToTrash(false);
            closeToast();
        }

        // Runs first, while the duplicates cycle is still idle.
        function test_a_invitationBeforeTheFirstScan() {
            const page = openPage();
            verify(child(page, "invitation").visible);
            compare(child(page, "scaffold").selectionBar, null);
            verify(!child(page, "autoSelect").visible);
            verify(child(page, "scanButton").pressable);
        }

        function test_b_scanningViewCountsAndStops() {
            const page = openPage();
            Host.answer("scanDuplicates", { groups: [] }, 800);
            mouseClick(child(page, "scanButton") || child(page, "rescanButton"));
            tryVerify(() => child(page, "scanningView") !== null);
            verify(!child(page, "folderPill").enabled);
            Host.sendEvent({ task: "dupes", path: "/home/u/a", count: 4321, bytes: 0 });
            tryVerify(() => Find.findText(child(page, "scanningView"), "4,321") !== null);
            const cancels = Host.callCount("cancel");
            mouseClick(Find.findType(child(page, "scanningView"), i => i.iconName === "stop"));
            compare(Host.callCount("cancel"), cancels + 1);
            tryVerify(() => child(page, "allClear") !== null);
            compare(child(page, "scaffold").selectionBar, null);
        }

        function test_groupHeadsShowCopiesSizesAndHash() {
            const made = openPageWithResults();
            const page = made.page;
            verify(Find.findText(page, I18n.tr("dupes.found", { count: "3", size: Fmt.fmtBytes(130) })) !== null);
            const video = child(page, "group_0123abcd");
            compare(child(video, "hash").text, "0123abcd");
            verify(Find.findText(video, I18n.tr("dupes.copies", { count: "2" })) !== null);
            verify(Find.findText(video, Fmt.listSeparator() + Fmt.fmtBytes(50)) !== null);
            const photo = cards(page).find(c => c.fileCount === 3);
            compare(child(photo, "hash").text, "ffffffffffff");
            verify(child(page, "autoSelect").visible);
        }

        function test_automaticSelectionKeepsOneOfEachGroup_data() {
            return [
                { tag: "newest", chip: "keepNewest", kept: 1 },
                { tag: "oldest", chip: "keepOldest", kept: 0 },
            ];
        }

        function test_automaticSelectionKeepsOneOfEachGroup(data) {
            const made = openPageWithResults();
            DuplicatesNotifier.setSelected([made.notes[0], made.notes[1]]);
            mouseClick(child(made.page, data.chip));
            verify(!child(made.page, data.chip).selected);
            const photoKept = data.kept === 1 ? made.photo[1] : made.photo[0];
            for (const path of made.photo)
                compare(DuplicatesNotifier.isSelected(path), path !== photoKept, path);
            compare(DuplicatesNotifier.isSelected(made.notes[data.kept]), false);
            compare(DuplicatesNotifier.selectedCount, 4);
            verify(!rowOf(made.page, photoKept).selected);
        }

        function test_keepCopiesInAFolder() {
            const made = openPageWithResults();
            DuplicatesNotifier.setSelected([made.notes[0]]);
            Host.answer("pickFolder", made.keep);
            mouseClick(child(made.page, "keepInFolder"));
            tryVerify(() => DuplicatesNotifier.selectedCount === 3);
            compare(DuplicatesNotifier.selected, [made.notes[0], made.photo[0], made.photo[1]]);

            Host.answer("pickFolder", null);
            const picks = Host.callCount("pickFolder");
            mouseClick(child(made.page, "keepInFolder"));
            tryVerify(() => Host.callCount("pickFolder") === picks + 1);
            wait(20);
            compare(DuplicatesNotifier.selectedCount, 3);
        }

        function test_everyCopySelectedIsRefusedBeforeAnyDialog() {
            SettingsNotifier.setConfirmDeletes(true);
            const made = openPageWithResults();
            DuplicatesNotifier.setSelected([made.video[0], made.video[1], made.photo[0]]);
            const before = Host.callCount("deleteItems");
            mouseClick(child(made.page, "selectionAction"));
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.tr("dupes.keepOne"));
            verify(Ui.currentToast.error);
            wait(50);
            compare(Find.findType(T.Overlay.overlay, i => i.objectName === "cancelButton"), null);
            compare(Host.callCount("deleteItems"), before);
            compare(DuplicatesNotifier.selectedCount, 3);
        }

        function test_deletedCopyTakesItsGroupAlong() {
            const made = openPageWithResults();
            const before = Host.callCount("deleteItems");
            DuplicatesNotifier.setSelected([made.video[0]]);
            deleteWith(made.page, deleted(50));
            compare(Host.callCount("deleteItems"), before + 1);
            compare(Host.lastArguments("deleteItems").paths, [made.video[0]]);
            tryVerify(() => cards(made.page).length === 2);
            compare(child(made.page, "group_0123abcd"), null);
            verify(Find.findText(made.page, I18n.tr("dupes.found", { count: "2", size: Fmt.fmtBytes(80) })) !== null);
            compare(child(made.page, "resultBanner").freed, 50);
            compare(Ui.currentToast, null);
        }

        function test_failedCopyStaysSelected() {
            const made = openPageWithResults();
            DuplicatesNotifier.setSelected([made.photo[0], made.photo[1]]);
            deleteWith(made.page, deleted(30, [made.photo[1]]));
            compare(DuplicatesNotifier.selected, [made.photo[1]]);
            verify(rowOf(made.page, made.photo[1]).selected);
            compare(child(made.page, "resultBanner").failed, 1);
        }

        function test_changedKeptCopyHoldsItsGroupBack() {
            const made = openPageWithResults();
            // The copy left unselected is edited after the scan.
            Disk.touch(made.video[1], 5000);
            DuplicatesNotifier.setSelected([made.video[0], made.notes[0]]);
            deleteWith(made.page, deleted(20));
            compare(Host.lastArguments("deleteItems").paths, [made.notes[0]]);
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.tr("dupes.keptCopyChanged", { count: "1" }));
            verify(Ui.currentToast.error);
            compare(DuplicatesNotifier.selected, [made.video[0]]);
            verify(child(made.page, "group_0123abcd") !== null);
        }

        function test_pillRestsDuringADeletion() {
            SettingsNotifier.setConfirmDeletes(true);
            const made = openPageWithResults();
            DuplicatesNotifier.setSelected([made.notes[0]]);
            Host.answer("deleteItems", deleted(20), 300);
            mouseClick(child(made.page, "selectionAction"));
            let confirm = null;
            tryVerify(() => (confirm = Find.findType(T.Overlay.overlay, i => i.objectName === "deleteButton")) !== null
                      && confirm.width > 0);
            mouseClick(confirm);
            tryCompare(DuplicatesNotifier, "status", ScanStatus.Cleaning);
            verify(!child(made.page, "folderPill").enabled);
            verify(child(made.page, "selectionBar").busy);
            tryCompare(DuplicatesNotifier, "status", ScanStatus.Done);
            verify(child(made.page, "folderPill").enabled);
        }

        function test_keyboardReachesEveryControl() {
            const made = openPageWithResults();
            const page = made.page;
            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");

            child(page, "keepOldest").forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(DuplicatesNotifier.isSelected(made.video[1]));
            const row = rowOf(page, made.video[0]);
            compare(row.Accessible.name, I18n.tr("common.fileRow", { name: "video.mkv", size: Fmt.fmtBytes(50) }));
            row.forceActiveFocus();
            keyClick(Qt.Key_Return);
            verify(DuplicatesNotifier.isSelected(made.video[0]));
            compare(row.Accessible.name, I18n.tr("common.fileRowSelected", { name: "video.mkv", size: Fmt.fmtBytes(50) }));
            // The row's own buttons come next, then the next copy.
            keyClick(Qt.Key_Tab);
            verify(child(row, "revealButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(child(row, "keepButton").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(rowOf(page, made.video[1]).activeFocus);
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Large
import "PageFinders.js" as Find

// The large files screen as the user meets it, against the scripted host:
// the folder and the minimum size, the states of the scan, the kind filters,
// the size bars, the delete flow with its banner and warning, and the
// keyboard.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; LargeFilesPage { width: 1200; height: 900 } }

    TestCase {
        name: "LargeFilesPage"
        when: windowShown

        readonly property double mib: 1048576

        function file(path, size) {
            const name = path.substring(path.lastIndexOf("/") + 1);
            return { path: path, name: name, size: size, isDir: false, modified: 1700000000,
                     ext: name.substring(name.lastIndexOf(".") + 1) };
        }

        // Largest first, as the host sends them.
        readonly property var items: [
            file("/home/u/film.mkv", 10000 * mib), file("/home/u/clip.wmv", 4000 * mib),
            file("/home/u/photo.png", 900 * mib), file("/home/u/scan.tiff", 500 * mib),
            file("/home/u/song.mp3", 100 * mib)
        ]

        function deleted(freed, failed, inTrash) {
            return { freed: freed, failed: failed || [], ok: true, error: failed ? "denied" : "",
                     inTrash: inTrash || [], inTrashBytes: inTrash ? freed : 0 };
        }

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function rows(page) {
            const list = child(page, "fileList");
            return list ? Find.findAll(list, i => i.toggleAction !== undefined && i.item !== undefined) : [];
        }

        function row(page, name) {
            return rows(page).find(r => r.item.name === name);
        }

        function shownNames(page) {
            const list = child(page, "fileList");
            const names = [];
            for (let i = 0; i < list.count; ++i) {
                list.currentIndex = i;
                names.push(list.currentItem.item.name);
            }
            return names;
        }

        function openPage() {
            Host.answer("homeDir", "/home/u");
            const page = createTemporaryObject(pageComponent, root);
            tryCompare(child(page, "folderPill"), "path",
                       LargeFilesNotifier.lastRoot !== "" ? LargeFilesNotifier.lastRoot : "/home/u");
            return page;
        }

        function openPageWithResults() {
            Host.answer("scanLargeFiles", { items: items });
            const page = openPage();
            mouseClick(child(page, "scanButton") || child(page, "rescanButton"));
            tryCompare(LargeFilesNotifier, "status", ScanStatus.Done);
            tryVerify(() => rows(page).length === items.length && rows(page)[0].opacity === 1);
            return page;
        }

        function deleteWith(page, reply) {
            Host.answer("deleteItems", reply);
            const before = Host.callCount("deleteItems");
            mouseClick(child(page, "selectionAction"));
            tryVerify(() => Host.callCount("deleteItems") === before + 1);
            tryCompare(LargeFilesNotifier, "status", ScanStatus.Done);
        }

        function overlayButton(name) {
            let button = null;
            tryVerify(() => (button = Find.findType(T.Overlay.overlay, i => i.objectName === name)) !== null
                      && button.width > 0);
            return button;
        }

        function init() {
            SettingsNotifier.setConfirmDeletes(false);
            SettingsNotifier.setToTrash(false);
            SettingsNotifier.setLargeMin(104857600);
        }

        // Runs first, while the large files cycle is still idle.
        function test_a_scanWaitsForTheHomeFolder() {
            Host.answer("homeDir", "/home/u", 150);
            const page = createTemporaryObject(pageComponent, root);
            verify(child(page, "invitation").visible);
            compare(child(page, "scaffold").selectionBar, null);
            verify(!child(page, "scanButton").pressable);
            tryVerify(() => child(page, "scanButton").pressable);
            compare(child(page, "folderPill").path, "/home/u");
        }

        function test_b_failedScanShowsItsError() {
            Host.fail("scanLargeFiles", "walk failed");
            const page = openPage();
            mouseClick(child(page, "scanButton"));
            tryCompare(LargeFilesNotifier, "status", ScanStatus.Error);
            verify(child(page, "scanError").text.indexOf("walk failed") >= 0);
            compare(child(page, "folderPill").path, "/home/u");
        }

        function test_c_folderChoiceKeepsTheFolderWhenCancelled() {
            const page = openPage();
            Host.answer("pickFolder", null);
            const picks = Host.callCount("pickFolder");
            mouseClick(child(page, "folderPill"));
            tryVerify(() => Host.callCount("pickFolder") === picks + 1);
            wait(20);
            compare(child(page, "folderPill").path, "/home/u");
            Host.answer("pickFolder", "/data/media");
            mouseClick(child(page, "folderPill"));
            tryCompare(child(page, "folderPill"), "path", "/data/media");
            compare(Host.callCount("scanLargeFiles"), 1);
        }

        function test_minimumSizeChipsEditTheSetting_data() {
            return [
                { tag: "default", stored: 104857600, chip: "minSize_104857600" },
                { tag: "1 GB", stored: 1048576000, chip: "minSize_1048576000" },
                { tag: "odd value", stored: 123456789, chip: "" },
            ];
        }

        function test_minimumSizeChipsEditTheSetting(data) {
            SettingsNotifier.setLargeMin(data.stored);
            const page = openPage();
            const chips = Find.findAll(page, i => i.objectName.startsWith("minSize_") && i.selected);
            compare(chips.map(c => c.objectName), data.chip === "" ? [] : [data.chip]);
            compare(child(page, "minSize_5242880000").text, "5 " + I18n.tr("common.gb"));
            compare(child(page, "minSize_52428800").text, "50 " + I18n.tr("common.mb"));

            const scans = Host.callCount("scanLargeFiles");
            mouseClick(child(page, "minSize_262144000"));
            compare(SettingsNotifier.largeMinBytes, 262144000);
            verify(child(page, "minSize_262144000").selected);
            compare(Host.callCount("scanLargeFiles"), scans);
        }

        function test_scanUsesTheFolderAndTheMinimum() {
            SettingsNotifier.setLargeMin(524288000);
            const page = openPageWithResults();
            compare(Host.lastArguments("scanLargeFiles").root, "/home/u");
            compare(Host.lastArguments("scanLargeFiles").minSize, 524288000);
            compare(child(page, "scaffold").selectionBar, child(page, "selectionBar"));
            verify(Find.findText(page, I18n.tr("large.found", {
                count: "5", size: Fmt.fmtBytes(15500 * mib) })) !== null);
        }

        function test_pillAndChipsRestDuringAScan() {
            const page = openPage();
            Host.answer("scanLargeFiles", { items: items }, 800);
            mouseClick(child(page, "scanButton") || child(page, "rescanButton"));
            tryVerify(() => child(page, "scanningView") !== null);
            Host.sendEvent({ task: "large", path: "/home/u/film.mkv", count: 1234, bytes: 0 });
            verify(!child(page, "folderPill").enabled);
            mouseClick(child(page, "minSize_52428800"));
            compare(SettingsNotifier.largeMinBytes, 104857600);
            tryVerify(() => Find.findText(child(page, "scanningView"), "1,234") !== null);
            const cancels = Host.callCount("cancel");
            mouseClick(Find.findType(child(page, "scanningView"), i => i.iconName === "stop"));
            compare(Host.callCount("cancel"), cancels + 1);
            tryCompare(LargeFilesNotifier, "status", ScanStatus.Done);
            verify(child(page, "folderPill").enabled);
        }

        function test_filtersShowOneKind_data() {
            return [
                { tag: "all", filter: "all", names: ["film.mkv", "clip.wmv", "photo.png", "scan.tiff", "song.mp3"] },
                { tag: "wmv is a video", filter: "video", names: ["film.mkv", "clip.wmv"] },
                { tag: "tiff is an image", filter: "image", names: ["photo.png", "scan.tiff"] },
                { tag: "mp3 is other", filter: "other", names: ["song.mp3"] },
            ];
        }

        function test_filtersShowOneKind(data) {
            const page = openPageWithResults();
            mouseClick(child(page, "filter_" + data.filter));
            verify(child(page, "filter_" + data.filter).selected);
            compare(shownNames(page), data.names);
        }

        function test_filterWithNothingShowsAllClearAndKeepsTheBar() {
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/film.mkv"]);
            mouseClick(child(page, "filter_archive"));
            tryVerify(() => child(page, "allClear") !== null);
            verify(Find.findText(page, I18n.tr("large.found", {
                count: "5", size: Fmt.fmtBytes(15500 * mib) })) !== null);
            compare(child(page, "scaffold").selectionBar, child(page, "selectionBar"));
            compare(child(page, "selectionBar").count, 1);
        }

        function test_selectAllTakesOnlyTheShownKind() {
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/film.mkv"]);
            mouseClick(child(page, "filter_image"));
            mouseClick(Find.findText(child(page, "selectionBar"), I18n.tr("common.selectAll")));
            compare(LargeFilesNotifier.selected, ["/home/u/photo.png", "/home/u/scan.tiff"]);
            compare(child(page, "selectionBar").bytes, 1400 * mib);
        }

        function test_sizeBarsMeasureAgainstTheLargest() {
            Host.answer("scanLargeFiles", { items: [file("/home/u/big.iso", 100000), file("/home/u/tiny.iso", 1000)] });
            const page = openPage();
            mouseClick(child(page, "scanButton") || child(page, "rescanButton"));
            tryVerify(() => rows(page).length === 2);
            const full = child(row(page, "big.iso"), "sizeBar").segments;
            compare(full[0].value, 1);
            compare(full[1].value, 0);
            const sliver = child(row(page, "tiny.iso"), "sizeBar").segments;
            fuzzyCompare(sliver[0].value, 0.02, 1e-9);
            fuzzyCompare(sliver[1].value, 0.99, 1e-9);
        }

        function test_deletionReportsInTheBannerAndKeepsFailures() {
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/clip.wmv", "/home/u/song.mp3"]);
            deleteWith(page, deleted(4000 * mib, ["/home/u/song.mp3"]));
            compare(Host.lastArguments("deleteItems").paths, ["/home/u/clip.wmv", "/home/u/song.mp3"]);
            tryVerify(() => child(page, "resultBanner") !== null);
            compare(child(page, "resultBanner").failed, 1);
            tryVerify(() => row(page, "clip.wmv") === undefined);
            verify(row(page, "song.mp3").selected);
            compare(LargeFilesNotifier.selected, ["/home/u/song.mp3"]);
            compare(Ui.currentToast, null);
        }

        function keptList(rules) {
            return { ok: true, path: "/home/u/.config/orvane/keep", problems: [],
                     rules: rules.map((text, i) => ({ line: i + 1, text: text })) };
        }

        // By the row's own button and by its menu from the keyboard: the
        // host is asked to keep the path, and the row goes at once.
        function test_keepingARowForGoodTakesItOutAndAsksTheHost() {
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/film.mkv", "/home/u/song.mp3"]);
            Host.answer("keepAdd", keptList(["/home/u/film.mkv"]));
            const film = row(page, "film.mkv");
            mouseMove(film, film.width / 2, film.height / 2);
            const button = child(film, "keepButton");
            tryCompare(button, "opacity", 1);
            mouseClick(button);
            tryVerify(() => row(page, "film.mkv") === undefined);
            compare(Host.lastArguments("keepAdd"), { paths: ["/home/u/film.mkv"] });
            compare(LargeFilesNotifier.selected, ["/home/u/song.mp3"]);
            tryVerify(() => Ui.currentToast !== null);
            tryCompare(KeepNotifier, "rules", ["/home/u/film.mkv"]);

            Host.answer("keepAdd", keptList(["/home/u/film.mkv", "/home/u/clip.wmv"]));
            const clip = row(page, "clip.wmv");
            clip.forceActiveFocus();
            keyClick(Qt.Key_Menu);
            let entries = [];
            tryVerify(() => (entries = Find.findAll(T.Overlay.overlay, i => i.Accessible.role === Accessible.MenuItem)).length === 2);
            compare(entries.map(e => e.Accessible.name), [I18n.tr("common.reveal"), I18n.tr("common.alwaysKeep")]);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => row(page, "clip.wmv") === undefined);
            compare(Host.lastArguments("keepAdd"), { paths: ["/home/u/clip.wmv"] });
            compare(rows(page).length, items.length - 2);
            Ui.currentToast.close();
        }

        function test_confirmationGuardsTheDeletion() {
            SettingsNotifier.setConfirmDeletes(true);
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/film.mkv"]);
            const before = Host.callCount("deleteItems");
            mouseClick(child(page, "selectionAction"));
            mouseClick(overlayButton("cancelButton"));
            tryVerify(() => Find.findType(T.Overlay.overlay, i => i.objectName === "cancelButton") === null);
            compare(Host.callCount("deleteItems"), before);

            Host.answer("deleteItems", deleted(10000 * mib, [], ["/home/u/film.mkv"]));
            SettingsNotifier.setToTrash(true);
            mouseClick(child(page, "selectionAction"));
            mouseClick(overlayButton("deleteButton"));
            tryVerify(() => Host.callCount("deleteItems") === before + 1);
            compare(Host.lastArguments("deleteItems").toTrash, true);
            mouseClick(overlayButton("closeButton"));
            tryVerify(() => Find.findType(T.Overlay.overlay, i => i.objectName === "closeButton") === null);
        }

        // On a short page the list ends above the selection bar and shows its
        // scroll bar: no file hides under the bar without a cue.
        function test_listEndsAboveTheSelectionBar() {
            const page = openPageWithResults();
            page.height = 520;
            const list = child(page, "fileList");
            tryVerify(() => list.contentHeight > list.height);
            const bar = child(page, "selectionBar");
            verify(list.mapToItem(page, 0, list.height).y <= bar.mapToItem(page, 0, 0).y);
            verify(child(page, "fileListScrollBar").visible);
        }

        function test_keyboardReachesEveryControl() {
            const page = openPageWithResults();
            LargeFilesNotifier.setSelected(["/home/u/film.mkv"]);
            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");
            compare(row(page, "film.mkv").Accessible.name,
                    I18n.tr("common.fileRowSelected", { name: "film.mkv", size: Fmt.fmtBytes(10000 * mib) }));

            child(page, "filter_video").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(shownNames(page), ["film.mkv", "clip.wmv"]);
            keyClick(Qt.Key_Tab);
            verify(child(page, "filter_image").activeFocus);
            child(page, "minSize_52428800").forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(SettingsNotifier.largeMinBytes, 52428800);

            const clip = row(page, "clip.wmv");
            clip.forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(LargeFilesNotifier.isSelected("/home/u/clip.wmv"));
        }
    }
}

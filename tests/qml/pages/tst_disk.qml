import QtQuick
import QtTest
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui
import Orvane.Disk
import "PageFinders.js" as Find

// The disk analyzer as the user meets it, against the scripted host: the
// folder it starts from, the analysis, opening folders on the map by pointer
// and keyboard, the breadcrumb, the hover card, the labels and what a screen
// reader hears.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; DiskPage { width: 1200; height: 900 } }

    TestCase {
        name: "DiskPage"
        when: windowShown

        function node(name, size, files, children, isDir, kinds) {
            return { name: name, path: "/home/u/" + name, size: size, files: files,
                     isDir: isDir === undefined ? children.length > 0 : isDir, children: children,
                     kinds: kinds || {} };
        }

        readonly property var tree: ({
            name: "/home/u", path: "/home/u", size: 10001, files: 9, isDir: true, scanned: 9,
            cancelled: false, kinds: { other: 5100, video: 4000, doc: 501, image: 400 },
            children: [
                node("Videos", 6000, 3, [node("Videos/clip.mp4", 4000, 1, []),
                                         node("Videos/Deep", 2000, 2, [node("Videos/Deep/a.bin", 2000, 1, [])],
                                              true, { other: 2000 })],
                     true, { video: 4000, other: 2000 }),
                node("Music", 3000, 2, [node("Music/a.mp3", 2000, 1, []), node("Music/b.mp3", 1000, 1, [])],
                     true, { other: 3000 }),
                node("notes.txt", 500, 1, []),
                // A folder at the deepest level: counted, but without children.
                node("Level5", 400, 1, [], true, { image: 400 }),
                { name: "…", path: "", size: 100, files: 0, isDir: false, children: [], isOther: true },
                node("tiny.txt", 1, 1, [])
            ]
        })

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function crumbs(page) {
            return Find.findAll(page, i => i.objectName.startsWith("crumb_") && Find.isShown(i));
        }

        function treemap(page) {
            return child(page, "treemap");
        }

        // The tile of the shown node's child `index` on the map.
        function tileOf(page, index) {
            const tiles = treemap(page).tiles;
            for (let i = 0; i < tiles.length; ++i)
                if (tiles[i].child === index) return tiles[i];
            return null;
        }

        function clickTile(page, index, button) {
            const tile = tileOf(page, index);
            mouseClick(treemap(page), tile.x + tile.width / 2, tile.y + tile.height / 2, button || Qt.LeftButton);
        }

        // A deletion a test started has ended before the next test begins.
        function cleanup() {
            tryVerify(() => DiskNotifier.status !== ScanStatus.Cleaning
                      && DiskNotifier.status !== ScanStatus.Scanning);
        }

        // With the pointer outside the page, so that only the test's own
        // moves and keys choose the current tile; without the list unless
        // asked, so that the map's tiles lie as the map alone lays them.
        function analyzedPage(withList) {
            mouseMove(root, 1400, 950);
            Host.answer("homeDir", "/home/u");
            Host.answer("analyzeDisk", tree);
            const page = createTemporaryObject(pageComponent, root, { listShown: withList === true });
            DiskNotifier.analyze("/home/u");
            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            tryVerify(() => treemap(page) !== null && treemap(page).tiles.length === 6);
            if (withList) // every column laid out (the last ones show once the list is wide enough)
                tryVerify(() => [0, 1, 2, 3, 4].every(c => child(page, "header_" + c) !== null
                                                         && child(page, "header_" + c).width > 0));
            return page;
        }

        // Runs first, while the disk cycle is still idle and has no folder:
        // the page starts from the home folder, shows a failed analysis under
        // its button, then runs one.
        function test_a_invitationFailureAndFirstAnalysis() {
            Host.answer("homeDir", "/home/u", 100);
            Host.fail("analyzeDisk", "no such folder");
            const page = createTemporaryObject(pageComponent, root);
            verify(child(page, "invitation").visible);
            verify(!child(page, "analyzeButton").pressable);
            tryCompare(child(page, "folderPill"), "path", "/home/u");
            verify(child(page, "analyzeButton").pressable);
            verify(!child(page, "reanalyzeButton").visible);

            mouseClick(child(page, "analyzeButton"));
            tryCompare(DiskNotifier, "status", ScanStatus.Error);
            verify(child(page, "invitation").visible);
            verify(child(page, "scanError").text.indexOf("no such folder") >= 0);

            Host.answer("analyzeDisk", tree, 300);
            mouseClick(child(page, "analyzeButton"));
            compare(Host.lastArguments("analyzeDisk").path, "/home/u");
            compare(Host.lastArguments("analyzeDisk").depth, 5);
            tryVerify(() => child(page, "scanningView") !== null);
            verify(!child(page, "folderPill").enabled);
            verify(Find.findText(child(page, "scanningView"), I18n.tr("disk.scanningHint", { root: "/home/u" })));

            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            tryVerify(() => treemap(page) !== null);
            compare(crumbs(page).length, 1);
            verify(crumbs(page)[0].selected);
            verify(child(page, "reanalyzeButton").visible);
            verify(Find.findText(page, Fmt.fmtBytes(10001) + " · " + I18n.tr("common.files", { count: "9" })));
        }

        function test_pageStartsFromTheLastAnalysedFolder() {
            const page = analyzedPage();
            const again = createTemporaryObject(pageComponent, root);
            compare(child(again, "folderPill").path, "/home/u");
            verify(page !== again);
        }

        function test_clickOpensAFolderAndTheHomeChipReturns() {
            const page = analyzedPage();
            clickTile(page, 0);
            compare(crumbs(page).length, 2);
            verify(crumbs(page)[1].selected && !crumbs(page)[0].selected);
            verify(crumbs(page)[1].text.includes("Videos"));
            compare(treemap(page).tiles.length, 2);

            clickTile(page, 1); // Deep, one level further
            compare(crumbs(page).length, 3);
            mouseClick(crumbs(page)[0]);
            compare(crumbs(page).length, 1);
            compare(treemap(page).tiles.length, 6);
            mouseClick(crumbs(page)[0]); // the last entry: nothing changes
            compare(crumbs(page).length, 1);
        }

        function test_filesTheOtherNodeAndTheDeepestFoldersDoNotOpen_data() {
            return [{ tag: "file", index: 2 }, { tag: "folder at the deepest level", index: 3 },
                    { tag: "other", index: 4 }];
        }

        function test_filesTheOtherNodeAndTheDeepestFoldersDoNotOpen(data) {
            const page = analyzedPage();
            clickTile(page, data.index);
            compare(crumbs(page).length, 1);
            compare(treemap(page).tiles.length, 6);
        }

        // The tile's menu, from a right click or the keyboard: the item shown
        // in the file manager; the other node has no menu.
        function menuEntry(text) {
            let entry = null;
            tryVerify(() => (entry = Find.findType(T.Overlay.overlay, i => i.Accessible.name === text
                                                   && Find.isShown(i))) !== null);
            // The menu's column places its entries after they appear.
            tryVerify(() => {
                const entries = Find.findAll(T.Overlay.overlay, i => i.Accessible.role === Accessible.MenuItem
                                             && Find.isShown(i));
                return new Set(entries.map(i => i.y)).size === entries.length;
            });
            return entry;
        }

        function test_rightClickMenuShowsTheItemButTheOtherNodeHasNone() {
            const page = analyzedPage();
            const before = Host.callCount("revealPath");
            clickTile(page, 4, Qt.RightButton);
            wait(50);
            compare(Find.findType(T.Overlay.overlay, i => i.Accessible.name === "Show in folder"
                                  && Find.isShown(i)), null);
            clickTile(page, 1, Qt.RightButton);
            mouseClick(menuEntry("Show in folder"));
            tryVerify(() => Host.callCount("revealPath") === before + 1);
            compare(Host.lastArguments("revealPath").path, "/home/u/Music");
            compare(crumbs(page).length, 1);
        }

        function deleted(freed, failed) {
            return { ok: true, error: "", freed: freed, failed: failed, inTrash: [], inTrashBytes: 0 };
        }

        function test_tilesAreChosenByCtrlClickAndSpaceAndDeletedFromTheBar() {
            SettingsNotifier.setConfirmDeletes(false);
            const page = analyzedPage();
            const analyses = Host.callCount("analyzeDisk");
            const map = treemap(page);
            clickTile(page, 2, Qt.LeftButton);
            compare(DiskNotifier.selected, []);
            const tile = tileOf(page, 2);
            mouseClick(map, tile.x + 5, tile.y + 5, Qt.LeftButton, Qt.ControlModifier);
            compare(DiskNotifier.selected, ["/home/u/notes.txt"]);
            mouseMove(root, 1400, 950); // the keyboard alone chooses the current tile
            tryCompare(map, "current", -1);
            wait(50);
            map.forceActiveFocus();
            keyClick(Qt.Key_Right); // the first tile: Videos
            keyClick(Qt.Key_Space);
            compare(DiskNotifier.selected.length, 2);
            compare(child(page, "selectionBar").bytes, 6500);

            Host.answer("deleteItems", deleted(500, ["/home/u/Videos"]));
            mouseClick(child(page, "selectionAction"));
            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            compare(Host.lastArguments("deleteItems").paths.sort(), ["/home/u/Videos", "/home/u/notes.txt"]);
            compare(Host.lastArguments("deleteItems").roots, ["/home/u"]);
            // Updated in place: the file is gone, the failed folder stays, marked.
            tryVerify(() => map.tiles.length === 5);
            compare(DiskNotifier.root.size, 10001 - 500);
            compare(DiskNotifier.root.files, 8);
            tryVerify(() => child(page, "resultBanner") !== null);
            compare(child(page, "resultBanner").failed, 1);
            const model = map.model;
            verify(model.failed(0));
            compare(Host.callCount("analyzeDisk"), analyses); // no new walk
        }

        // Kept for good from the menu: the tile stays, marked, and can no
        // longer be chosen for deletion.
        function test_menuKeepsATileForGood() {
            const page = analyzedPage();
            const map = treemap(page);
            Host.answer("keepAdd", { ok: true, path: "/home/u/.config/orvane/keep", problems: [],
                                     rules: [{ line: 1, text: "/home/u/Music" }] });
            map.forceActiveFocus();
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right); // Music
            keyClick(Qt.Key_Menu);
            mouseClick(menuEntry("Always keep"));
            compare(Host.lastArguments("keepAdd"), { paths: ["/home/u/Music"] });
            const model = map.model;
            verify(model.isKept(1));
            verify(!model.canSelect(1));
            verify(model.childAccessibleName(1).endsWith("always kept"));
            model.toggle(1);
            compare(DiskNotifier.selected, []);
        }

        // Kept in the bin: the banner says so and its Undo puts the items
        // back, the map showing them again where they were.
        function test_keptDeletionIsUndoneFromTheBanner() {
            SettingsNotifier.setConfirmDeletes(false);
            SettingsNotifier.setToTrash(true);
            SettingsNotifier.setKeepInTrash(true);
            const page = analyzedPage();
            const map = treemap(page);
            const tile = tileOf(page, 2);
            mouseClick(map, tile.x + 5, tile.y + 5, Qt.LeftButton, Qt.ControlModifier);
            compare(DiskNotifier.selected, ["/home/u/notes.txt"]);
            Host.answer("deleteItems", { ok: true, error: "", freed: 0, failed: [],
                                         inTrash: ["/home/u/notes.txt"], inTrashBytes: 500 });
            mouseClick(child(page, "selectionAction"));
            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            compare(Host.lastArguments("deleteItems").keepInTrash, true);
            tryVerify(() => child(page, "resultBanner") !== null);
            tryVerify(() => map.tiles.length === 5);
            Host.answer("restoreItems", { ok: true, error: "", restored: ["/home/u/notes.txt"],
                                          restoredBytes: 500, conflict: [], gone: [], failed: [] });
            const restores = Host.callCount("restoreItems");
            const undo = child(page, "undoButton");
            tryCompare(child(page, "resultBanner"), "opacity", 1);
            undo.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryVerify(() => Host.callCount("restoreItems") === restores + 1);
            compare(Host.lastArguments("restoreItems").run, Host.lastArguments("deleteItems").run);
            tryVerify(() => map.tiles.length === 6);
            compare(DiskNotifier.root.size, 10001);
            SettingsNotifier.setKeepInTrash(false);
            SettingsNotifier.setToTrash(false);
        }

        function test_deleteKeyAndMenuDeleteAskFirst() {
            SettingsNotifier.setConfirmDeletes(true);
            const page = analyzedPage();
            const map = treemap(page);
            const before = Host.callCount("deleteItems");
            map.forceActiveFocus();
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right); // Music
            keyClick(Qt.Key_Menu);
            mouseClick(menuEntry("Delete"));
            compare(DiskNotifier.selected, ["/home/u/Music"]);
            let cancel = null;
            tryVerify(() => (cancel = Find.findType(T.Overlay.overlay, i => i.objectName === "cancelButton")) !== null);
            mouseClick(cancel);
            compare(Host.callCount("deleteItems"), before);

            Host.answer("deleteItems", deleted(3000, []));
            map.forceActiveFocus();
            keyClick(Qt.Key_Delete);
            let confirm = null;
            tryVerify(() => (confirm = Find.findType(T.Overlay.overlay, i => i.objectName === "deleteButton")) !== null);
            mouseClick(confirm);
            tryVerify(() => Host.callCount("deleteItems") === before + 1);
            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            compare(Host.lastArguments("deleteItems").paths, ["/home/u/Music"]);
            SettingsNotifier.setConfirmDeletes(false);
        }

        function test_keyboardMovesOpensAndGoesUp() {
            const page = analyzedPage();
            const map = treemap(page);
            map.forceActiveFocus();
            keyClick(Qt.Key_Right);
            compare(map.current, 0);
            verify(child(page, "hoverCard").visible);
            compare(child(page, "cardName").text, "Videos");
            keyClick(Qt.Key_Right);
            compare(map.current, 1);
            keyClick(Qt.Key_Left);
            compare(map.current, 0);
            keyClick(Qt.Key_Return);
            compare(crumbs(page).length, 2);
            compare(map.current, -1);
            verify(!child(page, "hoverCard").visible);
            keyClick(Qt.Key_Backspace);
            compare(crumbs(page).length, 1);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(crumbs(page).length, 2);
            keyClick(Qt.Key_Left, Qt.AltModifier);
            compare(crumbs(page).length, 1);

            const before = Host.callCount("revealPath");
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_F10, Qt.ShiftModifier);
            keyClick(Qt.Key_Return); // the menu's first entry
            tryVerify(() => Host.callCount("revealPath") === before + 1);
            compare(Host.lastArguments("revealPath").path, "/home/u/Videos");
        }

        function test_breadcrumbChipsAreInTheTabOrder() {
            const page = analyzedPage();
            clickTile(page, 0);
            crumbs(page)[0].forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(crumbs(page)[1].activeFocus);
            keyClick(Qt.Key_Tab);
            verify(child(page, "listSwitch").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(child(page, "kindSwitch").activeFocus);
            keyClick(Qt.Key_Tab);
            verify(treemap(page).activeFocus);
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Backtab);
            verify(crumbs(page)[0].activeFocus);
            keyClick(Qt.Key_Space);
            compare(crumbs(page).length, 1);
        }

        function test_eachTileHasAnAccessibleName() {
            const page = analyzedPage();
            const tiles = Find.findAll(page, i => i.objectName === "tile");
            compare(tiles.length, 6);
            const names = tiles.map(t => t.Accessible.name);
            const expected = I18n.tr("disk.tileName", { name: "Videos", size: Fmt.fmtBytes(6000),
                                                        share: Fmt.fmtPercent(6000 / 10001),
                                                        kind: I18n.tr("disk.kindFolder") });
            verify(names.indexOf(expected) >= 0, names.join(" | "));
            verify(names.indexOf(I18n.tr("disk.tileName", { name: "notes.txt", size: Fmt.fmtBytes(500),
                                                            share: Fmt.fmtPercent(500 / 10001),
                                                            kind: I18n.tr("disk.kindFile") })) >= 0);
            verify(names.indexOf(I18n.tr("disk.tileName", { name: I18n.tr("disk.other"), size: Fmt.fmtBytes(100),
                                                            share: Fmt.fmtPercent(100 / 10001),
                                                            kind: I18n.tr("disk.kindOther") })) >= 0);
            treemap(page).forceActiveFocus();
            keyClick(Qt.Key_Right);
            compare(treemap(page).Accessible.name, expected);
        }

        function test_hoverCardReadsTheTileAndKeepsInsideTheMap() {
            const page = analyzedPage();
            const map = treemap(page);
            const card = child(page, "hoverCard");
            const videos = tileOf(page, 0);
            mouseMove(map, videos.x + 20, videos.y + 20);
            tryVerify(() => card.visible);
            compare(child(page, "cardName").text, "Videos");
            compare(child(page, "cardDetail").text, Fmt.fmtBytes(6000) + " · " + Fmt.fmtPercent(6000 / 10001)
                    + " · " + I18n.tr("common.files", { count: "3" }));
            compare(child(page, "cardPath").text, "/home/u/Videos");
            compare(card.x, videos.x + 20 + 16);
            compare(card.y, videos.y + 20 + 14);

            // Near the right edge the card goes to the pointer's left, near
            // the bottom above it.
            mouseMove(map, map.width - 10, map.height - 10);
            // (The pointer lands on whole pixels.)
            tryVerify(() => Math.abs(card.x - (map.width - 10 - 272)) <= 1);
            fuzzyCompare(card.y, map.height - 10 - 80, 1);

            const other = tileOf(page, 4);
            mouseMove(map, other.x + other.width / 2, other.y + other.height / 2);
            tryCompare(child(page, "cardName"), "text", I18n.tr("disk.other"));
            verify(!child(page, "cardPath").visible);

            mouseMove(root, 1400, 950);
            tryVerify(() => !card.visible);
        }

        function listView(page) {
            return child(page, "diskListView");
        }

        // The names of the list's rows, top to bottom.
        function listNames(page) {
            const list = listView(page);
            const names = [];
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i);
                names.push(row === null ? null : row.name === I18n.tr("disk.other") ? "…" : row.name);
            }
            return names;
        }

        // The list and the map show one current item: the map's keys move
        // the list's row, the list's keys the map's tile (with its card);
        // the list chooses, opens and goes up as the map does. Hidden, the
        // map takes the whole width.
        function test_listMovesWithTheMapAndBack() {
            const page = analyzedPage(true);
            const map = treemap(page);
            const list = listView(page);
            verify(list.visible);
            compare(list.count, 6);
            map.forceActiveFocus();
            keyClick(Qt.Key_Right); // the first tile: Videos
            compare(list.currentItem.name, "Videos");
            keyClick(Qt.Key_Right);
            compare(list.currentItem.child, map.current);

            list.forceActiveFocus();
            list.currentIndex = 0;
            keyClick(Qt.Key_Down);
            compare(list.currentItem.name, "Music");
            compare(map.current, 1);
            verify(child(page, "hoverCard").visible);
            compare(child(page, "cardName").text, "Music");
            compare(list.currentItem.Accessible.role, Accessible.ListItem);
            compare(list.currentItem.Accessible.name, map.model.childAccessibleName(1));
            keyClick(Qt.Key_Space);
            compare(DiskNotifier.selected, ["/home/u/Music"]);
            tryVerify(() => list.currentItem.selected && list.currentItem.Accessible.checked);
            DiskNotifier.setSelected([]);

            keyClick(Qt.Key_Up); // Videos
            keyClick(Qt.Key_Return);
            compare(crumbs(page).length, 2);
            tryVerify(() => listNames(page).join("|") === "Videos/clip.mp4|Videos/Deep", 5000, listNames(page).join("|"));
            keyClick(Qt.Key_Backspace);
            compare(crumbs(page).length, 1);

            const mapWidth = child(page, "mapCard").width;
            mouseClick(child(page, "listSwitch"));
            verify(!list.visible);
            tryVerify(() => child(page, "mapCard").width > mapWidth + 300);
            mouseClick(child(page, "listSwitch"));
            verify(listView(page).visible);
        }

        function test_listSortsByEachColumn_data() {
            return [
                { tag: "size, largest first", presses: [], names: ["Videos", "Music", "notes.txt", "Level5", "tiny.txt", "…"] },
                { tag: "name, A to Z", presses: [DiskListModel.Name],
                  names: ["Level5", "Music", "notes.txt", "tiny.txt", "Videos", "…"] },
                { tag: "name, Z to A", presses: [DiskListModel.Name, DiskListModel.Name],
                  names: ["Videos", "tiny.txt", "notes.txt", "Music", "Level5", "…"] },
                { tag: "size, smallest first", presses: [DiskListModel.Size],
                  names: ["tiny.txt", "Level5", "notes.txt", "Music", "Videos", "…"] },
                { tag: "share sorts as size", presses: [DiskListModel.Share],
                  names: ["tiny.txt", "Level5", "notes.txt", "Music", "Videos", "…"] },
                { tag: "files, most first; ties as the host sent them", presses: [DiskListModel.Files],
                  names: ["Videos", "Music", "notes.txt", "Level5", "tiny.txt", "…"] },
            ];
        }

        function test_listSortsByEachColumn(data) {
            const page = analyzedPage(true);
            for (const column of data.presses)
                mouseClick(child(page, "header_" + column));
            const expected = data.names.join("|");
            tryVerify(() => listNames(page).join("|") === expected, 5000, listNames(page).join("|"));
            // The map is the same whatever the list's order.
            compare(tileOf(page, 0).width > tileOf(page, 1).width || tileOf(page, 0).height > tileOf(page, 1).height, true);
        }

        // By kind, a tile takes the colour of the kind that holds most of
        // its bytes (the other node keeps its slate), and the legend gives
        // each kind's bytes under the shown folder, largest first; opening
        // a folder gives its own.
        function test_kindColoursAndLegend() {
            const page = analyzedPage();
            const byPlace = String(tileOf(page, 0).color);
            verify(!child(page, "kindLegend").visible);
            mouseClick(child(page, "kindSwitch"));
            verify(child(page, "kindLegend").visible);
            const legend = treemap(page).model.kindLegend;
            compare(legend.map(e => e.kind), ["other", "video", "doc", "image"]);
            compare(legend[0].text, I18n.tr("large.filters.other") + " · " + Fmt.fmtBytes(5100) + " · "
                    + Fmt.fmtPercent(5100 / 10001));
            const colorOf = kind => String(legend.find(e => e.kind === kind).color);
            const expected = ["video", "other", "doc", "image", null, "doc"];
            for (let i = 0; i < expected.length; ++i)
                compare(String(tileOf(page, i).color), expected[i] ? colorOf(expected[i]) : "#3a4556", "child " + i);
            verify(Find.findText(child(page, "kindLegend"), legend[1].text));

            clickTile(page, 0);
            compare(treemap(page).model.kindLegend.map(e => e.kind), ["video", "other"]);
            mouseClick(child(page, "kindSwitch"));
            verify(!child(page, "kindLegend").visible);
            mouseClick(crumbs(page)[0]);
            compare(String(tileOf(page, 0).color), byPlace);
        }

        function test_labelsOnlyWhereTheyFit() {
            const page = analyzedPage();
            verify(tileOf(page, 0).labelled);
            verify(!tileOf(page, 5).labelled);
            compare(tileOf(page, 5).width < 54 || tileOf(page, 5).height < 30, true);
        }

        function test_newAnalysisStartsAtItsRoot() {
            const page = analyzedPage();
            clickTile(page, 0);
            compare(crumbs(page).length, 2);
            DiskNotifier.analyze("/home/u");
            tryCompare(DiskNotifier, "status", ScanStatus.Done);
            tryVerify(() => crumbs(page).length === 1);
        }

        function test_failedReanalysisKeepsTheTree() {
            const page = analyzedPage();
            clickTile(page, 0);
            Host.fail("analyzeDisk", "disk gone");
            mouseClick(child(page, "reanalyzeButton"));
            tryCompare(DiskNotifier, "status", ScanStatus.Error);
            tryVerify(() => treemap(page) !== null);
            compare(crumbs(page).length, 2);
            verify(child(page, "mapError").visible);
            verify(child(page, "mapError").text.indexOf("disk gone") >= 0);
        }
    }
}

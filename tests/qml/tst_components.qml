import QtQuick
import QtTest
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The shared components as a user meets them: what they show for given
// inputs and what a tap does.
Item {
    id: root
    width: 900
    height: 600

    Component { id: selectionBarComponent; SelectionBar { width: 800; actionLabel: "Clean" } }
    Component { id: bannerComponent; ResultBanner { width: 600 } }
    Component { id: fileRowComponent; FileRow { width: 800 } }
    Component { id: folderPillComponent; FolderPill {} }
    Component { id: chipComponent; Chip2 { text: "100 MB" } }
    Component { id: appIconComponent; AppIcon { side: 40 } }
    Component { id: ghostComponent; GhostButton { text: "Go" } }
    Component { id: errorComponent; ScanErrorText {} }
    Component { id: scanningComponent; ScanningView { title: "Scanning" } }
    Component { id: fractionalComponent; FractionalText { text: "Downloads/2024/installers" } }
    Component { id: wholeComponent; Text { text: "Downloads/2024/installers" } }

    function findText(item, wanted) {
        if (item.text !== undefined && item.text === wanted && item.visible) return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], wanted);
            if (found) return found;
        }
        return null;
    }

    function findType(item, predicate) {
        if (predicate(item)) return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findType(item.children[i], predicate);
            if (found) return found;
        }
        return null;
    }

    function actionButton(bar) {
        return findType(bar, item => item.pressAction !== undefined && item.iconName === "cleaning_services");
    }

    TestCase {
        name: "SelectionBar"
        when: windowShown

        function test_nothingSelectedDisablesTheAction() {
            let pressed = 0;
            const bar = createTemporaryObject(selectionBarComponent, root,
                                              { count: 0, bytes: 0, action: () => ++pressed,
                                                deselectAllAction: () => {} });
            const button = actionButton(bar);
            verify(!button.pressable);
            compare(button.opacity, 0.45);
            mouseClick(button);
            compare(pressed, 0);
        }

        function test_busyShowsSpinnerAndCannotBePressed() {
            let pressed = 0;
            const bar = createTemporaryObject(selectionBarComponent, root,
                                              { count: 3, bytes: 1000, busy: true,
                                                action: () => ++pressed, deselectAllAction: () => {} });
            const button = actionButton(bar);
            verify(!button.pressable);
            verify(findType(button, item => item instanceof Spinner).visible);
            mouseClick(button);
            compare(pressed, 0);
            bar.busy = false;
            verify(button.pressable);
            mouseClick(button, 8, button.height / 2);
            compare(pressed, 1);
        }

        function test_selectAllOnlyWhenGiven() {
            const bar = createTemporaryObject(selectionBarComponent, root,
                                              { count: 1, deselectAllAction: () => {} });
            verify(findText(bar, I18n.tr("common.deselectAll")) !== null);
            verify(findText(bar, I18n.tr("common.selectAll")) === null);
            bar.selectAllAction = () => {};
            verify(findText(bar, I18n.tr("common.selectAll")) !== null);
        }
    }

    TestCase {
        name: "ResultBanner"
        when: windowShown

        function test_forms() {
            const danger = createTemporaryObject(bannerComponent, root, { freed: 0, failed: 2 });
            verify(danger.danger);
            compare(danger.message, I18n.tr("common.failedCount", { count: Fmt.fmtCount(2) }));
            verify(findText(danger, Fmt.platformPermissionHint()) !== null);

            const mixed = createTemporaryObject(bannerComponent, root, { freed: 5e6, failed: 2 });
            verify(!mixed.danger);
            compare(mixed.message, I18n.tr("common.freed", { size: Fmt.fmtBytes(5e6) }) + " · "
                    + I18n.tr("common.failedCount", { count: Fmt.fmtCount(2) }));

            const clean = createTemporaryObject(bannerComponent, root, { freed: 5e6, failed: 0 });
            compare(clean.hint, "");
            verify(findText(clean, Fmt.platformPermissionHint()) === null);
        }

        function test_closeCallsTheAction() {
            let closed = 0;
            const banner = createTemporaryObject(bannerComponent, root,
                                                 { freed: 10, failed: 0, closeAction: () => ++closed });
            const close = findType(banner, item => item.iconName === "close");
            mouseClick(close);
            compare(closed, 1);
        }

        // A clean kept in the bin: its own headline, a note, and Undo only
        // while an action is given; busy, the button stays but cannot be pressed.
        function test_keptCleanOffersUndo() {
            let undone = 0;
            const banner = createTemporaryObject(bannerComponent, root, { freed: 0, failed: 0,
                headline: "3 kept", note: "", undoAction: () => ++undone });
            compare(banner.message, "3 kept");
            verify(!banner.danger);
            const undo = findType(banner, item => item.objectName === "undoButton");
            verify(undo.visible);
            compare(undo.Accessible.name, I18n.tr("common.undo"));
            mouseClick(undo);
            compare(undone, 1);
            banner.undoBusy = true;
            verify(undo.visible);
            mouseClick(undo);
            compare(undone, 1);
            banner.undoBusy = false;
            banner.undoAction = null;
            verify(!undo.visible);

            const noted = createTemporaryObject(bannerComponent, root, { freed: 5e6, failed: 0, note: "2 kept" });
            compare(noted.message, I18n.tr("common.freed", { size: Fmt.fmtBytes(5e6) }));
            verify(findText(noted, "2 kept") !== null);
        }
    }

    TestCase {
        name: "FileRow"
        when: windowShown

        // Modified earlier today, also in the first hour after midnight.
        function item(props) {
            const midnight = new Date();
            midnight.setHours(0, 0, 0, 0);
            const modified = Math.max(midnight.getTime() / 1000 + 1, Date.now() / 1000 - 3600);
            return Object.assign({ path: "/home/u/a.mp4", name: "a.mp4", ext: "mp4", size: 1500,
                                   modified: modified, isDir: false }, props);
        }

        function icon(row) {
            return findType(row, i => i.name !== undefined && i.sourceSize !== undefined && i.size === 20);
        }

        function test_folderShowsAmberFolderIconWhateverItsExtension() {
            const row = createTemporaryObject(fileRowComponent, root, { item: item({ isDir: true }) });
            compare(icon(row).name, "folder");
            compare(icon(row).color, Theme.amber);
            const file = createTemporaryObject(fileRowComponent, root, { item: item({}) });
            compare(icon(file).name, "movie");
        }

        function test_dateOnlyWhenNotDenseAndKnown() {
            const today = I18n.tr("common.today");
            verify(findText(createTemporaryObject(fileRowComponent, root, { item: item({}) }), today) !== null);
            verify(findText(createTemporaryObject(fileRowComponent, root,
                                                  { item: item({}), dense: true }), today) === null);
            verify(findText(createTemporaryObject(fileRowComponent, root,
                                                  { item: item({ modified: 0 }) }), today) === null);
        }

        function test_tapTogglesAndRevealNeedsHover() {
            let toggled = 0, revealed = 0;
            const row = createTemporaryObject(fileRowComponent, root,
                                              { item: item({}), toggleAction: () => ++toggled,
                                                revealAction: () => ++revealed });
            mouseClick(row, 300, row.height / 2);
            compare(toggled, 1);
            const reveal = findType(row, i => i.iconName === "open_in_new");
            mouseMove(row, 300, row.height / 2);
            tryCompare(reveal, "opacity", 1);
            mouseClick(reveal);
            compare(revealed, 1);
            compare(toggled, 1);
        }
    }

    TestCase {
        name: "FolderPill"
        when: windowShown

        function test_emptyPathAsksToChoose() {
            const pill = createTemporaryObject(folderPillComponent, root, { path: "" });
            verify(findText(pill, I18n.tr("common.chooseFolder")) !== null);
        }

        function test_keyboardPressesAnEnabledPillOnly() {
            let taps = 0;
            const pill = createTemporaryObject(folderPillComponent, root,
                                               { path: "/home/u", tapAction: () => ++taps });
            compare(pill.Accessible.name, "/home/u");
            verify(pill.activeFocusOnTab);
            pill.forceActiveFocus();
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            compare(taps, 2);
            pill.enabled = false;
            keyClick(Qt.Key_Space);
            compare(taps, 2);
        }

        function test_disabledPillIgnoresTaps() {
            let taps = 0;
            const pill = createTemporaryObject(folderPillComponent, root,
                                               { path: "/home/u", tapAction: () => ++taps, enabled: false });
            mouseClick(pill);
            compare(taps, 0);
            pill.enabled = true;
            mouseClick(pill, 8, pill.height / 2);
            compare(taps, 1);
        }
    }

    TestCase {
        name: "Chip2"
        when: windowShown

        function test_keyboardPressesAChipWithAnAction() {
            const inert = createTemporaryObject(chipComponent, root);
            verify(!inert.activeFocusOnTab);
            let taps = 0;
            const chip = createTemporaryObject(chipComponent, root, { tapAction: () => ++taps, selected: true });
            verify(chip.activeFocusOnTab);
            compare(chip.Accessible.name, "100 MB");
            verify(chip.Accessible.checked);
            chip.forceActiveFocus();
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Enter);
            compare(taps, 2);
        }
    }

    TestCase {
        name: "AppIcon"
        when: windowShown

        function test_letterTileWithoutIconBytes() {
            const icon = createTemporaryObject(appIconComponent, root, { app: { name: "gimp", icon: "" } });
            verify(findText(icon, "G") !== null);
            const unnamed = createTemporaryObject(appIconComponent, root, { app: { name: "" } });
            verify(findText(unnamed, "?") !== null);
        }
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_ghostButtonWithoutActionIsFadedAndInert() {
            const button = createTemporaryObject(ghostComponent, root);
            compare(button.opacity, 0.45);
            mouseClick(button);
            let taps = 0;
            button.tapAction = () => ++taps;
            compare(button.opacity, 1);
            mouseClick(button, 6, button.height / 2);
            compare(taps, 1);
        }

        function test_scanErrorTextHiddenWithoutError() {
            const text = createTemporaryObject(errorComponent, root, { error: "" });
            verify(!text.visible);
            text.error = "denied";
            verify(text.visible);
            compare(text.text, I18n.tr("common.error") + ": denied");
        }
    }

    TestCase {
        name: "ScanningView"
        when: windowShown

        function cleanup() {
            I18n.locale = "en";
        }

        function test_centreTextsStayInsideTheInnerRing_data() {
            return [{ tag: "en", locale: "en" }, { tag: "fa", locale: "fa" }];
        }

        // A size such as 1.3 GB in Persian is wider than the ring at the
        // headline's size; it must shrink, not run into the turning arc.
        function test_centreTextsStayInsideTheInnerRing(data) {
            I18n.locale = data.locale;
            const view = createTemporaryObject(scanningComponent, root, {
                progress: { task: "junk", path: "/tmp/x", count: 1234567, bytes: 1300000000 } });
            const innerRing = 2 * 0.55 * 110;
            for (const name of ["headline", "itemCount"]) {
                const text = findType(view, i => i.objectName === name);
                verify(text.text !== "");
                verify(!text.truncated, name + " is cut");
                verify(text.contentWidth <= innerRing - 12, name + " is " + text.contentWidth + " wide");
            }
        }
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function openDialog() {
            let answer;
            Ui.confirmDelete(root, 2048, 3, true).then(ok => answer = ok);
            return () => answer;
        }

        function popup() {
            return findType(T.Overlay.overlay, i => i.objectName === "deleteButton");
        }

        function test_confirmDeleteYieldsFalseOnEscape() {
            const answer = openDialog();
            tryVerify(() => popup() !== null);
            keyClick(Qt.Key_Escape);
            tryVerify(() => answer() === false);
        }

        function test_confirmDeleteYieldsFalseOnOutsideTap() {
            const answer = openDialog();
            tryVerify(() => popup() !== null);
            mouseClick(root, 5, 5);
            tryVerify(() => answer() === false);
        }

        function test_confirmDeleteYieldsTrueOnDelete() {
            const answer = openDialog();
            tryVerify(() => popup() !== null && popup().width > 0);
            mouseClick(popup());
            tryVerify(() => answer() === true);
            tryVerify(() => popup() === null);
        }

        function test_defaultTextsFollowTheTrashSetting() {
            Ui.confirmDelete(root, 2048, 3, false);
            tryVerify(() => popup() !== null);
            verify(findText(T.Overlay.overlay, I18n.tr("common.deleteConfirmPermanent",
                                                     { size: Fmt.fmtBytes(2048) })) !== null);
            verify(findText(T.Overlay.overlay, I18n.tr("common.deleteConfirmTitle",
                                                     { count: Fmt.fmtCount(3) })) !== null);
            keyClick(Qt.Key_Escape);
            tryVerify(() => popup() === null);
        }

        function test_trashWarningWithNothingInTrashShowsNothing() {
            let done = false;
            Ui.showTrashWarning(root, { inTrash: [], inTrashBytes: 0 }).then(() => done = true);
            tryVerify(() => done);
            verify(findType(T.Overlay.overlay, i => i.objectName === "openTrashButton") === null);
        }

        function test_trashWarningClosesWithClose() {
            let done = false;
            Ui.showTrashWarning(root, { inTrash: ["/a", "/b"], inTrashBytes: 4096 }).then(() => done = true);
            let close;
            tryVerify(() => (close = findType(T.Overlay.overlay, i => i.objectName === "closeButton")) !== null
                      && close.width > 0);
            verify(findText(T.Overlay.overlay, I18n.tr("common.trashLeftBodyWin",
                                                     { count: Fmt.fmtCount(2), size: Fmt.fmtBytes(4096) })) !== null);
            mouseClick(close);
            tryVerify(() => done);
        }
    }

    TestCase {
        name: "FractionalText"
        when: windowShown

        // A size between two whole pixels is drawn between them, not rounded,
        // and an elided one stays inside the width it is given.
        function test_fractionalTextSizesBetweenWholePixels() {
            const widthAt = size => {
                const whole = createTemporaryObject(wholeComponent, root, { "font.pixelSize": size });
                return whole.implicitWidth;
            };
            const text = createTemporaryObject(fractionalComponent, root, { pixelSize: 11.5 });
            verify(text.implicitWidth > widthAt(11) && text.implicitWidth < widthAt(12),
                   text.implicitWidth + " is not between " + widthAt(11) + " and " + widthAt(12));
            fuzzyCompare(text.implicitWidth, widthAt(23) / 2, 0.5);

            const narrow = createTemporaryObject(fractionalComponent, root,
                                                 { pixelSize: 12.5, width: 60, elide: Text.ElideRight });
            verify(narrow.truncated);
            verify(narrow.children[0].contentWidth / 2 <= 60.5, narrow.children[0].contentWidth / 2 + " px drawn");
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Settings
import "PageFinders.js" as Find

// The settings screen against a first-run store: what it shows at first, and
// that every tap changes and stores its setting at once, without asking.
Item {
    id: root
    width: 1100
    height: 900

    Component { id: pageComponent; SettingsPage { width: 1000; height: 800 } }

    TestCase {
        name: "SettingsPage"
        when: windowShown

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function openPage() {
            const page = createTemporaryObject(pageComponent, root);
            // Every entry has slid into place.
            tryVerify(() => child(page, "platformHint").opacity === 1, 2000);
            return page;
        }

        // Scrolls the page until the item is in sight, as a user would
        // before tapping it.
        function scrollTo(page, item) {
            const scroll = child(page, "settingsScroll");
            const y = item.mapToItem(scroll.contentItem, 0, 0).y;
            scroll.contentY = Math.max(0, Math.min(y - 24, scroll.contentHeight - scroll.height));
            wait(0);
        }

        function chip(page, mebibytes) {
            return child(page, "largeMin_" + mebibytes * 1048576);
        }

        function selectedChips(page) {
            return Find.findAll(page, i => i.objectName.indexOf("largeMin_") === 0 && i.selected)
                       .map(i => i.objectName);
        }

        function cleanup() {
            I18n.locale = "en";
        }

        // Runs first, on the untouched store.
        function test_a_firstRun() {
            const page = openPage();
            verify(child(page, "language_en").selected);
            verify(!child(page, "language_fa").selected);
            verify(child(page, "theme_dark_mode").selected);
            verify(!child(page, "theme_light_mode").selected);
            verify(!child(page, "theme_brightness_auto").selected);
            verify(!child(child(page, "toTrashToggle"), "switch").on);
            compare(child(child(page, "toTrashToggle"), "hint").text, I18n.trPlatform("settings.permanent"));
            verify(child(child(page, "confirmToggle"), "switch").on);
            verify(!child(child(page, "confirmToggle"), "hint").visible);
            compare(selectedChips(page), ["largeMin_104857600"]);
            compare(child(page, "totalFreed").text, Fmt.fmtBytes(0));
            compare(child(page, "platformHint").text, Fmt.platformPermissionHint());
        }

        function test_recycleBinSwitchChangesTheHintAtOnce() {
            const page = openPage();
            const toggle = child(page, "toTrashToggle");
            mouseClick(child(toggle, "switch"));
            verify(SettingsNotifier.toTrash);
            verify(child(toggle, "switch").on);
            compare(child(toggle, "hint").text, I18n.trPlatform("settings.throughTrashHint"));
            mouseClick(child(toggle, "switch"));
            verify(!SettingsNotifier.toTrash);
            compare(child(toggle, "hint").text, I18n.trPlatform("settings.permanent"));
        }

        // "Keep" says something only while deletions go to the bin; kept
        // there, they can be restored, and the bin's hint says so.
        function test_keepInTrashOnlyWhileDeletionsGoToTheBin() {
            const page = openPage();
            const keep = child(page, "keepInTrashToggle");
            verify(!keep.enabled);
            mouseClick(child(keep, "switch"));
            verify(!SettingsNotifier.keepInTrash);
            mouseClick(child(child(page, "toTrashToggle"), "switch"));
            verify(keep.enabled);
            mouseClick(child(keep, "switch"));
            verify(SettingsNotifier.keepInTrash);
            compare(child(child(page, "toTrashToggle"), "hint").text,
                    I18n.trPlatform("settings.toTrashHint"));
            compare(child(keep, "hint").text, I18n.trPlatform("settings.keepInTrashHint"));
            mouseClick(child(keep, "switch"));
            SettingsNotifier.setToTrash(false);
            verify(!SettingsNotifier.keepInTrash);
        }

        // The History view opens over the settings, reads the history, and
        // gives the keyboard back to its button when it closes (Escape too).
        function test_historyOpensOverTheSettingsAndCloses() {
            Host.answer("listHistory", { runs: [] });
            const page = openPage();
            const before = Host.callCount("listHistory");
            const open = child(page, "openHistory");
            scrollTo(page, open);
            mouseClick(open);
            verify(page.historyShown);
            tryVerify(() => child(page, "historyEmpty") !== null && child(page, "historyEmpty").visible);
            verify(!child(page, "settingsScroll").visible);
            compare(Host.callCount("listHistory"), before + 1);
            keyClick(Qt.Key_Escape);
            verify(!page.historyShown);
            verify(child(page, "settingsScroll").visible);
            verify(open.activeFocus);
            open.forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(page.historyShown);
            mouseClick(child(page, "historyBack"));
            verify(!page.historyShown);
        }

        function keptList(rules) {
            return { ok: true, path: "/home/u/.config/orvane/keep", problems: [],
                     rules: rules.map((text, i) => ({ line: i + 1, text: text })) };
        }

        // The list is read when the page opens; a rule comes off by its
        // button, and a folder goes on through the picker (nothing when the
        // picker is cancelled).
        function test_keepListShowsRemovesAndAddsRules() {
            Host.answer("keepList", keptList(["/home/u/vms", "*.iso"]));
            const page = openPage();
            const group = child(page, "keepListGroup");
            tryVerify(() => Find.findAll(group, i => i.objectName === "keepRule").length === 2);
            verify(!child(group, "keepListEmpty").visible);

            Host.answer("keepRemove", keptList(["*.iso"]));
            const remove = Find.findAll(group, i => i.objectName === "keepRemove")[0];
            scrollTo(page, remove);
            mouseClick(remove);
            compare(Host.lastArguments("keepRemove"), { rules: ["/home/u/vms"] });
            tryVerify(() => Find.findAll(group, i => i.objectName === "keepRule").length === 1);

            const adds = Host.callCount("keepAdd");
            Host.answer("pickFolder", null);
            mouseClick(child(group, "keepAdd"));
            tryVerify(() => Host.callCount("pickFolder") > 0);
            wait(50);
            compare(Host.callCount("keepAdd"), adds);
            Host.answer("pickFolder", "/data/photos");
            Host.answer("keepAdd", keptList(["*.iso", "/data/photos"]));
            mouseClick(child(group, "keepAdd"));
            tryVerify(() => Host.callCount("keepAdd") === adds + 1);
            compare(Host.lastArguments("keepAdd"), { paths: ["/data/photos"] });
            tryCompare(KeepNotifier, "rules", ["*.iso", "/data/photos"]);

            Host.answer("keepRemove", keptList([]));
            KeepNotifier.remove("*.iso");
            tryVerify(() => child(group, "keepListEmpty").visible);
        }

        function dayField(page, setting) {
            return child(child(page, setting), "days");
        }

        // A day field steps with Up and Down, takes what is typed on Enter
        // (brought into the setting's range), and reads as a spin box named
        // by its setting; the bin's age counts only while its switch is on.
        function test_junkAgesByKeyboard() {
            SettingsNotifier.setTempAgeDays(1); // the default on Linux only
            const page = openPage();
            const temp = dayField(page, "tempAge");
            scrollTo(page, temp);
            compare(temp.text, "1 day");
            compare(temp.Accessible.role, Accessible.SpinBox);
            compare(temp.Accessible.name, I18n.tr("settings.tempAge"));
            temp.forceActiveFocus();
            keyClick(Qt.Key_Up);
            compare(SettingsNotifier.tempAgeDays, 2);
            compare(temp.text, "2 days");
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            compare(SettingsNotifier.tempAgeDays, 0);
            keyClick(Qt.Key_Down);
            compare(SettingsNotifier.tempAgeDays, 0);
            temp.selectAll();
            keyClick(Qt.Key_1);
            keyClick(Qt.Key_4);
            keyClick(Qt.Key_Return);
            compare(SettingsNotifier.tempAgeDays, 14);
            compare(temp.text, "14 days");
            // Typed, then stepped: the step goes from what was typed.
            temp.selectAll();
            keyClick(Qt.Key_5);
            keyClick(Qt.Key_Up);
            compare(SettingsNotifier.tempAgeDays, 6);

            const downloads = dayField(page, "downloadsAge");
            compare(downloads.text, "60 days");
            downloads.forceActiveFocus();
            downloads.selectAll();
            keyClick(Qt.Key_0);
            keyClick(Qt.Key_Tab);
            compare(SettingsNotifier.downloadsAgeDays, 1);
            compare(downloads.text, "1 day");

            const trash = child(page, "trashAge");
            verify(!child(trash, "dayField").enabled);
            mouseClick(child(trash, "switch"));
            verify(SettingsNotifier.trashAgeOn);
            verify(child(trash, "dayField").enabled);
            dayField(page, "trashAge").forceActiveFocus();
            keyClick(Qt.Key_Up);
            compare(SettingsNotifier.trashAgeDays, 31);
            mouseClick(child(trash, "switch"));
            verify(!SettingsNotifier.trashAgeOn);

            I18n.locale = "fa";
            compare(downloads.text, "\u06F1 \u0631\u0648\u0632");
            SettingsNotifier.setTempAgeDays(1);
            SettingsNotifier.setTrashAgeDays(30);
            SettingsNotifier.setDownloadsAgeDays(60);
        }

        function test_resetClearsTheTotalWithoutAsking() {
            SettingsNotifier.recordFreed(5000);
            const page = openPage();
            compare(child(page, "totalFreed").text, Fmt.fmtBytes(5000));
            scrollTo(page, child(page, "resetStats"));
            mouseClick(child(page, "resetStats"));
            compare(SettingsNotifier.totalFreed, 0);
            compare(SettingsNotifier.lastCleaned, 0);
            compare(child(page, "totalFreed").text, Fmt.fmtBytes(0));
            compare(Array.prototype.filter.call(T.Overlay.overlay.children, i => i.visible).length, 0);
        }

        function test_sizeChips_data() {
            return [
                { tag: "50", mebibytes: 50, bytes: 52428800, label: "50 MB" },
                { tag: "1000", mebibytes: 1000, bytes: 1048576000, label: "1 GB" },
                { tag: "5000", mebibytes: 5000, bytes: 5242880000, label: "5 GB" },
            ];
        }

        function test_sizeChips(data) {
            const page = openPage();
            const choice = chip(page, data.mebibytes);
            compare(choice.text, data.label);
            scrollTo(page, choice);
            mouseClick(choice);
            compare(SettingsNotifier.largeMinBytes, data.bytes);
            compare(selectedChips(page), ["largeMin_" + data.bytes]);
        }

        function test_storedBoundThatIsNoChoiceSelectsNoChip() {
            SettingsNotifier.setLargeMin(123456789);
            const page = openPage();
            compare(selectedChips(page), []);
            SettingsNotifier.setLargeMin(104857600);
        }

        function test_themeSegments() {
            const page = openPage();
            mouseClick(child(page, "theme_light_mode"));
            compare(SettingsNotifier.themeMode, ThemeMode.Light);
            verify(child(page, "theme_light_mode").selected);
            verify(!child(page, "theme_dark_mode").selected);
            // Tapping the chosen one again changes nothing.
            mouseClick(child(page, "theme_light_mode"));
            compare(SettingsNotifier.themeMode, ThemeMode.Light);
            mouseClick(child(page, "theme_brightness_auto"));
            compare(SettingsNotifier.themeMode, ThemeMode.System);
            mouseClick(child(page, "theme_dark_mode"));
            compare(SettingsNotifier.themeMode, ThemeMode.Dark);
        }

        function test_persianSegmentTurnsTheInterface() {
            const page = openPage();
            mouseClick(child(page, "language_fa"));
            compare(I18n.locale, "fa");
            tryVerify(() => Theme.isRtl);
            verify(child(page, "language_fa").selected);
            compare(chip(page, 5000).text, "۵ " + I18n.tr("common.gb"));
            compare(chip(page, 250).text, "۲۵۰ " + I18n.tr("common.mb"));
            mouseClick(child(page, "language_en"));
            compare(I18n.locale, "en");
        }

        function test_confirmationAndUpdateSwitches_data() {
            return [
                { tag: "confirm", toggle: "confirmToggle", value: () => SettingsNotifier.confirmDeletes },
                { tag: "updates", toggle: "checkUpdatesToggle", value: () => SettingsNotifier.checkUpdates },
                { tag: "digests", toggle: "keepDigestsToggle", value: () => SettingsNotifier.keepDigests },
            ];
        }

        function test_confirmationAndUpdateSwitches(data) {
            const page = openPage();
            const toggle = child(page, data.toggle);
            const before = data.value();
            compare(child(toggle, "switch").on, before);
            scrollTo(page, toggle);
            mouseClick(child(toggle, "switch"));
            compare(data.value(), !before);
            compare(child(toggle, "switch").on, !before);
            // The keyboard flips it back.
            child(toggle, "switch").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(data.value(), before);
        }
    }
}

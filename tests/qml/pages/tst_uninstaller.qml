import QtQuick
import QtQuick.Templates as T
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Apps
import "PageFinders.js" as Find

// The uninstaller as the user meets it, against the scripted host: the list
// that loads by itself, the search and the system filter, the side panel
// with its leftovers, the uninstall that always asks, what a failed one
// leaves in the panel and what a successful one changes, and the keyboard.
Item {
    id: root
    width: 1500
    height: 1000

    Component { id: pageComponent; UninstallerPage { width: 1200; height: 900 } }

    TestCase {
        name: "UninstallerPage"
        when: windowShown

        function program(name, publisher, bundleId, size, isApple) {
            return { name: name, path: "/opt/" + bundleId, bundleId: bundleId, version: "1.2",
                     publisher: publisher, uninstall: "remove " + bundleId, quietUninstall: "",
                     size: size, isApple: isApple === true, icon: "" };
        }

        readonly property var programs: [
            program("7-Zip", "Igor Pavlov", "dpkg:p7zip", 9000000),
            program("Archiver", "Zip Tools Ltd", "dpkg:archiver", 5000000),
            program("Firefox", "Mozilla", "dpkg:firefox", 200000000),
            program("Notes", "", "dpkg:notes", 1000000),
            program("Core Utilities", "Debian", "dpkg:coreutils", 18000000, true),
        ]

        readonly property var leftovers: [
            { path: "/home/u/.config/firefox", name: "~/.config/firefox", size: 4000, weak: false },
            { path: "/home/u/.cache/fire", name: "~/.cache/fire", size: 700, weak: true },
        ]

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function row(page, bundleId) {
            return child(page, "app_" + bundleId);
        }

        function panel(page) {
            return child(page, "appDetail");
        }

        function leftoverRows(page) {
            return Find.findAll(child(panel(page), "leftovers"), i => i.toggleAction !== undefined && i.item !== undefined);
        }

        function overlayChild(name) {
            return Find.findType(T.Overlay.overlay, i => i.objectName === name);
        }

        // Rows of programs still in the list (a row on its way out has no index).
        function visibleNames(page) {
            return Find.findAll(child(page, "appList"), i => i.objectName.startsWith("app_") && i.visible && i.index >= 0)
                .map(i => i.name).sort();
        }

        // Each test starts from the whole list, whatever an earlier test
        // uninstalled: the list outlives the page.
        function openPage() {
            Host.answer("listApps", { apps: programs });
            if (AppsNotifier.status === ScanStatus.Done) AppsNotifier.scan();
            tryCompare(AppsNotifier, "status", ScanStatus.Done);
            const page = createTemporaryObject(pageComponent, root);
            tryVerify(() => row(page, "dpkg:notes") !== null && row(page, "dpkg:notes").opacity === 1);
            return page;
        }

        // Opens a program's panel and waits for its leftovers.
        function openProgram(page, bundleId, found) {
            Host.answer("appLeftovers", { items: found === undefined ? leftovers : found });
            const asked = Host.callCount("appLeftovers");
            mouseClick(row(page, bundleId));
            tryVerify(() => panel(page) !== null && child(panel(page), "leftoversLoading").visible === false);
            compare(Host.callCount("appLeftovers"), asked + 1);
            tryCompare(child(page, "panelSlot"), "width", 360);
            return panel(page);
        }

        // Presses uninstall and answers the confirmation.
        function uninstall(page, confirm) {
            mouseClick(child(panel(page), "uninstallButton"));
            const name = confirm ? "deleteButton" : "cancelButton";
            let button;
            tryVerify(() => (button = overlayChild(name)) !== null && button.width > 0);
            // Read now: the dialog's texts go with it.
            const body = Find.findType(T.Overlay.overlay, i => i.text !== undefined && i.text.indexOf("leftover") >= 0);
            const text = body ? body.text : "";
            mouseClick(button);
            tryVerify(() => overlayChild(name) === null);
            return text;
        }

        function closeToast() {
            if (Ui.currentToast) Ui.currentToast.close();
            tryCompare(Ui, "currentToast", null);
        }

        function init() {
            SettingsNotifier.setConfirmDeletes(false);
            SettingsNotifier.setToTrash(false);
            Host.answer("planUninstall", { ok: true, packages: [], refusal: "", refusedBy: "" });
        }

        // Runs first, while the list has never loaded.
        function test_a_failedLoadShowsItsErrorAndTheNextEntryTriesAgain() {
            Host.fail("listApps", "no package manager");
            let page = createTemporaryObject(pageComponent, root);
            tryCompare(AppsNotifier, "status", ScanStatus.Error);
            verify(child(page, "invitation").visible);
            verify(child(page, "scanError").text.indexOf("no package manager") >= 0);
            verify(!child(page, "searchField").visible);
            page.destroy();

            Host.answer("listApps", { apps: programs }, 800);
            const loads = Host.callCount("listApps");
            page = createTemporaryObject(pageComponent, root);
            tryVerify(() => child(page, "loadingView") !== null);
            compare(Host.callCount("listApps"), loads + 1);
            Host.sendEvent({ task: "apps", path: "Firefox", count: 3, bytes: 0 });
            tryCompare(child(page, "loadingView"), "headline", "3");
            compare(child(page, "loadingView").stopAction, null);
            tryCompare(AppsNotifier, "status", ScanStatus.Done);
            tryVerify(() => row(page, "dpkg:firefox") !== null);

            createTemporaryObject(pageComponent, root);
            wait(50);
            compare(Host.callCount("listApps"), loads + 1);
        }

        function test_upperCaseQueryFindsNameAndPublisher() {
            const page = openPage();
            const field = child(page, "searchField");
            field.forceActiveFocus();
            for (const letter of "ZIP") keyClick(letter);
            compare(field.text, "ZIP");
            tryCompare(child(page, "appList"), "count", 2);
            compare(visibleNames(page), ["7-Zip", "Archiver"]);
            compare(Find.findText(page, I18n.tr("apps.count", { count: "2", size: Fmt.fmtBytes(14000000) })) !== null, true);

            for (let i = 0; i < 3; ++i) keyClick(Qt.Key_Backspace);
            for (const letter of "QQQ") keyClick(letter);
            tryCompare(child(page, "appList"), "count", 0);
            verify(child(page, "nothingFound").visible);
        }

        function test_hideFlagHidesAndUncountsSystemPrograms() {
            const page = openPage();
            const chip = child(page, "hideSystemChip");
            verify(chip.selected);
            compare(row(page, "dpkg:coreutils"), null);
            verify(Find.findText(page, I18n.tr("apps.count", { count: "4", size: Fmt.fmtBytes(215000000) })) !== null);

            chip.forceActiveFocus();
            keyClick(Qt.Key_Space);
            verify(!chip.selected);
            tryVerify(() => row(page, "dpkg:coreutils") !== null);
            verify(Find.findText(page, I18n.tr("apps.count", { count: "5", size: Fmt.fmtBytes(233000000) })) !== null);
            const system = row(page, "dpkg:coreutils");
            verify(child(system, "systemBadge").visible);
            verify(!child(row(page, "dpkg:firefox"), "systemBadge").visible);

            openProgram(page, "dpkg:coreutils", []);
            verify(!child(panel(page), "uninstallButton").pressable);
            mouseClick(child(panel(page), "uninstallButton"));
            wait(50);
            compare(overlayChild("deleteButton"), null);

            mouseClick(chip);
            tryVerify(() => row(page, "dpkg:coreutils") === null);
        }

        function test_secondLineShowsThePackageIdOnlyWithoutAPublisher() {
            const page = openPage();
            compare(child(row(page, "dpkg:notes"), "rowDetail").text, "1.2 · dpkg:notes");
            compare(child(row(page, "dpkg:firefox"), "rowDetail").text, "1.2 · Mozilla");
        }

        function test_strongLeftoversArePreChosenAndCountInTheButton() {
            const page = openPage();
            const detail = openProgram(page, "dpkg:firefox");
            const rows = leftoverRows(page);
            compare(rows.length, 2);
            verify(rows[0].selected);
            verify(!rows[1].selected);
            const button = child(detail, "uninstallButton");
            compare(button.text, I18n.tr("apps.uninstall") + " · " + Fmt.fmtBytes(200004000));

            mouseClick(rows[1]);
            verify(rows[1].selected);
            compare(button.text, I18n.tr("apps.uninstall") + " · " + Fmt.fmtBytes(200004700));
            mouseClick(rows[0]);
            compare(button.text, I18n.tr("apps.uninstall") + " · " + Fmt.fmtBytes(200000700));
        }

        function test_failedLeftoverSearchLeavesTheUninstall() {
            const page = openPage();
            Host.fail("appLeftovers", "unreadable");
            mouseClick(row(page, "dpkg:notes"));
            tryVerify(() => panel(page) !== null && child(panel(page), "noLeftovers").visible);
            verify(child(panel(page), "uninstallButton").pressable);
        }

        function test_alwaysAsksAndReportsNoLeftoversChosen() {
            const page = openPage();
            openProgram(page, "dpkg:notes", []);
            verify(child(panel(page), "noLeftovers").visible);
            const calls = Host.callCount("uninstallApp");
            const body = uninstall(page, false);
            compare(body, I18n.tr("apps.uninstallConfirmBody", { count: "0", size: Fmt.fmtBytes(1000000) }));
            wait(50);
            compare(Host.callCount("uninstallApp"), calls);
            verify(panel(page) !== null);
        }

        function test_failedUninstallKeepsItsTextInThePanel_data() {
            return [
                { tag: "still installed", reply: { ok: false, error: "still_installed", freed: 0, failed: [] },
                  text: I18n.tr("apps.stillInstalled") },
                { tag: "launch failure", reply: { ok: false, error: "Could not launch the uninstaller", freed: 0, failed: [] },
                  text: "Could not launch the uninstaller" },
                { tag: "failed paths", reply: { ok: false, error: "", freed: 0, failed: ["/a", "/b"] },
                  text: I18n.tr("common.failedCount", { count: "2" }) },
                { tag: "plan changed", reply: { ok: false, error: "not_confirmed", freed: 0, failed: [] },
                  text: I18n.tr("apps.planChanged") },
            ];
        }

        // Every other package the removal takes is in the question, and only
        // a confirmed question sends exactly those packages.
        function test_packagesThatGoWithTheProgramAreShownFirst() {
            const page = openPage();
            openProgram(page, "dpkg:firefox", []);
            const others = ["firefox-l10n", "firefox-plugins", "webext-ublock", "mozplugger", "xul-ext-a",
                            "xul-ext-b", "xul-ext-c"];
            Host.answer("planUninstall", { ok: true, packages: others, refusal: "", refusedBy: "" });
            Host.answer("uninstallApp", { ok: false, error: "still_installed", freed: 0, failed: [] });
            const calls = Host.callCount("uninstallApp");
            mouseClick(child(panel(page), "uninstallButton"));
            let list;
            tryVerify(() => (list = overlayChild("alsoList")) !== null && list.height > 0);
            compare(Host.lastArguments("planUninstall").regKey, "dpkg:firefox");
            compare(list.count, others.length);
            verify(list.contentHeight > list.height); // the rest is a scroll away, with its bar
            verify(Find.findText(T.Overlay.overlay, I18n.tr("apps.alsoRemoves", { count: "7" })) !== null);
            compare(Host.callCount("uninstallApp"), calls);

            mouseClick(overlayChild("deleteButton"));
            tryVerify(() => Host.callCount("uninstallApp") === calls + 1);
            compare(Host.lastArguments("uninstallApp").packages, others);
        }

        function test_refusedRemovalAsksNothingAndSaysWhy_data() {
            return [
                { tag: "essential", plan: { ok: true, packages: [], refusal: "essential", refusedBy: "libc6" },
                  text: I18n.tr("apps.refusedEssential", { name: "Firefox", package: "libc6" }) },
                { tag: "desktop", plan: { ok: true, packages: [], refusal: "desktop", refusedBy: "gnome-core" },
                  text: I18n.tr("apps.refusedDesktop", { name: "Firefox", package: "gnome-core" }) },
                { tag: "manager", plan: { ok: false, packages: [], refusal: "failed", refusedBy: "base-files : Depends: x" },
                  text: I18n.tr("apps.refusedFailed", { name: "Firefox", reason: "base-files : Depends: x" }) },
            ];
        }

        function test_refusedRemovalAsksNothingAndSaysWhy(data) {
            const page = openPage();
            openProgram(page, "dpkg:firefox", []);
            Host.answer("planUninstall", data.plan);
            const calls = Host.callCount("uninstallApp");
            mouseClick(child(panel(page), "uninstallButton"));
            tryVerify(() => child(panel(page), "uninstallError").visible);
            compare(child(panel(page), "uninstallError").text, data.text);
            wait(50);
            compare(overlayChild("deleteButton"), null);
            compare(Host.callCount("uninstallApp"), calls);
            verify(child(panel(page), "uninstallButton").pressable);
        }

        function test_failedUninstallKeepsItsTextInThePanel(data) {
            const page = openPage();
            openProgram(page, "dpkg:firefox");
            const freed = SettingsNotifier.totalFreed;
            Host.answer("uninstallApp", data.reply);
            const calls = Host.callCount("uninstallApp");
            uninstall(page, true);
            tryVerify(() => Host.callCount("uninstallApp") === calls + 1);
            tryVerify(() => child(panel(page), "uninstallError").visible);
            compare(child(panel(page), "uninstallError").text, data.text);
            verify(!child(panel(page), "uninstallButton").busy);
            verify(row(page, "dpkg:firefox") !== null);
            compare(SettingsNotifier.totalFreed, freed);
        }

        // A short panel shows whole leftover rows, the error under them and a
        // scroll bar for the rest.
        function test_shortPanelShowsWholeLeftoverRowsAboveTheError() {
            const page = openPage();
            page.height = 600;
            const many = [0, 1, 2, 3, 4, 5].map(i => ({ path: "/home/u/.cache/f" + i, name: "~/.cache/f" + i,
                                                     size: 1000 + i, weak: false }));
            openProgram(page, "dpkg:firefox", many);
            Host.answer("uninstallApp", { ok: false, error: "still_installed", freed: 0, failed: [] });
            uninstall(page, true);
            const error = child(panel(page), "uninstallError");
            tryVerify(() => error.visible);
            const list = child(panel(page), "leftovers");
            verify(list.height > 0 && list.contentHeight > list.height);
            compare(list.height % 44, 0);
            // Laid out once the error has taken its place.
            tryVerify(() => list.mapToItem(page, 0, list.height).y <= error.mapToItem(page, 0, 0).y);
            tryVerify(() => child(panel(page), "leftoversScrollBar").visible);
        }

        function test_successfulUninstallRecordsAndDropsTheProgram() {
            const page = openPage();
            closeToast();
            openProgram(page, "dpkg:firefox");
            Host.answer("uninstallApp", { ok: true, error: "", freed: 4000, failed: ["/home/u/.config/firefox"] }, 200);
            const freed = SettingsNotifier.totalFreed;
            const summaries = Host.callCount("systemInfo");
            uninstall(page, true);
            tryVerify(() => child(panel(page), "runningText").visible);
            verify(child(panel(page), "uninstallButton").busy);
            const sent = Host.lastArguments("uninstallApp");
            compare(sent.paths, ["/home/u/.config/firefox"]);
            compare(sent.command, "remove dpkg:firefox");
            compare(sent.regKey, "dpkg:firefox");
            compare(sent.toTrash, false);

            tryVerify(() => panel(page) === null);
            compare(SettingsNotifier.totalFreed, freed + 200004000);
            // The row can outlive the closed panel for a moment on a busy
            // machine: it is gone soon after, not necessarily at once.
            tryVerify(() => row(page, "dpkg:firefox") === null);
            verify(Host.callCount("systemInfo") > summaries);
            verify(Ui.currentToast !== null);
            compare(Ui.currentToast.message, I18n.tr("common.failedCount", { count: "1" }));
            verify(Ui.currentToast.error);
            tryCompare(child(page, "panelSlot"), "width", 0);
        }

        function test_uninstallThatEndsAfterThePanelClosedStillCounts() {
            const page = openPage();
            openProgram(page, "dpkg:archiver", []);
            Host.answer("uninstallApp", { ok: true, error: "", freed: 0, failed: [] }, 300);
            const freed = SettingsNotifier.totalFreed;
            uninstall(page, true);
            mouseClick(child(panel(page), "closeButton"));
            tryVerify(() => panel(page) === null);
            tryVerify(() => row(page, "dpkg:archiver") === null);
            compare(SettingsNotifier.totalFreed, freed + 5000000);
        }

        function test_tappingTheOpenRowClosesThePanel() {
            const page = openPage();
            openProgram(page, "dpkg:firefox");
            verify(row(page, "dpkg:firefox").selected);
            mouseClick(row(page, "dpkg:firefox"));
            tryVerify(() => panel(page) === null);
            verify(!row(page, "dpkg:firefox").selected);

            openProgram(page, "dpkg:firefox");
            const first = panel(page);
            leftoverRows(page)[1].toggle();
            openProgram(page, "dpkg:notes", []);
            verify(panel(page) !== first);
            compare(child(panel(page), "headline").text, "1.2 · " + Fmt.fmtBytes(1000000));
        }

        function test_keyboardOpensAndEscapeClosesThePanel() {
            const page = openPage();
            Host.answer("appLeftovers", { items: leftovers });
            const notes = row(page, "dpkg:notes");
            notes.forceActiveFocus();
            keyClick(Qt.Key_Return);
            tryVerify(() => panel(page) !== null && leftoverRows(page).length === 2);
            tryCompare(child(page, "panelSlot"), "width", 360);

            const focusable = Find.findAll(page, i => i.activeFocusOnTab && Find.isShown(i));
            verify(focusable.indexOf(child(page, "searchField")) >= 0);
            verify(focusable.indexOf(child(page, "hideSystemChip")) >= 0);
            verify(focusable.indexOf(child(panel(page), "uninstallButton")) >= 0);
            for (const item of focusable)
                verify(item.Accessible.name !== "", item.objectName + " has no accessible name");

            keyClick(Qt.Key_Tab);
            verify(child(panel(page), "closeButton").activeFocus);
            keyClick(Qt.Key_Escape);
            tryVerify(() => panel(page) === null);

            mouseClick(row(page, "dpkg:notes"));
            tryVerify(() => panel(page) !== null);
            keyClick(Qt.Key_Escape);
            tryVerify(() => panel(page) === null);
        }
    }
}

import QtQuick
import QtTest
import Orvane
import Orvane.Core

// The shell's layout in both directions, and the page area's switching.
Item {
    id: stage
    width: 1280
    height: 800

    TestCase {
        name: "AppShell"
        when: windowShown

        Component {
            id: shellComponent
            AppShell { width: 1280; height: 800 }
        }

        function init() {
            NavNotifier.section = AppSection.Dashboard;
        }

        function cleanup() {
            I18n.locale = "en";
            tryVerify(() => !Theme.isRtl);
        }

        function useLanguage(language) {
            I18n.locale = language;
            tryVerify(() => Theme.isRtl === (language === "fa"));
        }

        function leftOf(item, shell) {
            return item.mapToItem(shell, 0, 0).x;
        }

        function captionButtons(shell) {
            return ["captionMinimize", "captionMaximize", "captionClose"].map(name => findChild(shell, name));
        }

        function test_layout_data() {
            return [
                { tag: "English", language: "en", sidebarOnRight: false },
                { tag: "Persian", language: "fa", sidebarOnRight: true }
            ];
        }

        function test_layout(data) {
            useLanguage(data.language);
            const shell = createTemporaryObject(shellComponent, stage);
            const sidebar = findChild(shell, "sidebar");
            const pageArea = findChild(shell, "pageArea");
            compare(sidebar.width, 236);
            compare(leftOf(sidebar, shell), data.sidebarOnRight ? 1280 - 236 : 0);
            compare(leftOf(pageArea, shell), data.sidebarOnRight ? 0 : 236);

            // Minimise, maximise, close from left to right, in the top right corner.
            const buttons = captionButtons(shell);
            verify(leftOf(buttons[0], shell) < leftOf(buttons[1], shell));
            verify(leftOf(buttons[1], shell) < leftOf(buttons[2], shell));
            compare(leftOf(buttons[2], shell) + buttons[2].width, 1280);
            compare(buttons[2].mapToItem(shell, 0, 0).y, 0);
            compare(buttons[0].width, 46);
            compare(buttons[0].height, 34);
        }

        function test_headerClearsTheCaptionButtonsInPersian() {
            const shell = createTemporaryObject(shellComponent, stage);
            const tagline = findChild(findChild(shell, "sidebar"), "tagline");
            const englishTop = tagline.mapToItem(shell, 0, 0).y;
            useLanguage("fa");
            tryVerify(() => tagline.mapToItem(shell, 0, 0).y === englishTop + 34);
        }

        Component {
            id: updateComponent
            QtObject {
                property bool present: false
                property var info: ({ available: true, mandatory: false, version: "1.2.0",
                                      url: "https://orvane.example/download", changelog: "",
                                      changelogEn: "", size: "48 MB" })
                function dismiss(version) { present = false; }
                function openDownload() {}
            }
        }

        function test_keyboardReachesTheDestinations() {
            const shell = createTemporaryObject(shellComponent, stage);
            findChild(shell, "nav.junk").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(NavNotifier.section, AppSection.Junk);
            keyClick(Qt.Key_Tab);
            verify(findChild(shell, "nav.large").activeFocus);
            keyClick(Qt.Key_Return);
            compare(NavNotifier.section, AppSection.Large);
            compare(findChild(shell, "nav.large").Accessible.name, "Large Files");
            compare(findChild(shell, "captionClose").Accessible.name, "Close");
        }

        function test_shortWindowScrollsTheDestinationsVisibly_data() {
            return [
                { tag: "English 520", language: "en", height: 520, scrolls: true },
                { tag: "Persian 520", language: "fa", height: 520, scrolls: true },
                { tag: "English 640", language: "en", height: 640, scrolls: true },
                { tag: "English 800", language: "en", height: 800, scrolls: false }
            ];
        }

        // Every destination is reachable and visibly so: when the list does
        // not fit, its scroll bar shows, and keyboard focus scrolls to each.
        function test_shortWindowScrollsTheDestinationsVisibly(data) {
            useLanguage(data.language);
            const shell = createTemporaryObject(shellComponent, stage, { width: 980, height: data.height });
            tryVerify(() => findChild(shell, "diskName") !== null);
            const list = findChild(shell, "destinations");
            // The list is laid out before the first frame that shows it.
            tryVerify(() => list.contentHeight > 0);
            const bar = findChild(shell, "destinationsScrollBar");
            compare(list.contentHeight > list.height, data.scrolls);
            // Made only once the list does not fit.
            compare(bar !== null && bar.visible, data.scrolls);
            if (data.scrolls) compare(bar.contentItem.opacity, 1);
            for (const name of ["nav.disk", "nav.dashboard", "nav.optimize"]) {
                const item = findChild(shell, name);
                item.forceActiveFocus();
                const top = item.mapToItem(list, 0, 0).y;
                verify(top >= 0 && top + item.height <= list.height, name + " is not fully in view");
            }
        }

        function test_currentDestinationStaysInSight_data() {
            return [
                { tag: "English", language: "en" },
                { tag: "Persian", language: "fa" }
            ];
        }

        // On a short window the current destination is in sight, whether it
        // was chosen before the window was made or after.
        function test_currentDestinationStaysInSight(data) {
            useLanguage(data.language);
            NavNotifier.section = AppSection.Disk;
            const shell = createTemporaryObject(shellComponent, stage, { width: 980, height: 640 });
            const list = findChild(shell, "destinations");
            tryVerify(() => list.contentHeight > list.height);
            const inSight = name => {
                const item = findChild(shell, name);
                const top = item.mapToItem(list, 0, 0).y;
                return top >= 0 && top + item.height <= list.height;
            };
            tryVerify(() => inSight("nav.disk"), 2000, "the current destination is out of sight");
            NavNotifier.section = AppSection.Dashboard;
            tryVerify(() => inSight("nav.dashboard"));
            NavNotifier.section = AppSection.Optimize;
            tryVerify(() => inSight("nav.optimize"));
        }

        function test_sidebarShowsTheSystemDiskOfTheSummary() {
            const shell = createTemporaryObject(shellComponent, stage);
            tryVerify(() => findChild(shell, "diskName") !== null);
            compare(findChild(shell, "diskName").text, "Local Disk (/)");
        }

        // The answer of the check arrives after the first layout.
        function test_bannerAppearingPushesThePageDown() {
            const shell = createTemporaryObject(shellComponent, stage);
            const banner = findChild(shell, "updateBanner");
            const pageArea = findChild(shell, "pageArea");
            const update = createTemporaryObject(updateComponent, stage);
            banner.notifier = update;
            const pageTop = pageArea.mapToItem(shell, 0, 0).y;
            update.present = true;
            tryVerify(() => banner.height > 0);
            compare(banner.width, 1280 - 236);
            compare(pageArea.mapToItem(shell, 0, 0).y, pageTop + banner.height);
        }

        function test_pageFollowsTheDestination() {
            const shell = createTemporaryObject(shellComponent, stage);
            const pageArea = findChild(shell, "pageArea");
            const first = pageArea.currentPage;
            verify(first !== null);
            compare(first.objectName, "dashboardPage");

            NavNotifier.section = AppSection.Large;
            const second = pageArea.currentPage;
            verify(second !== first);
            compare(second.objectName, "largePage");
            // The new page rises into place and fades in over 260 ms.
            tryVerify(() => second.opacity === 1 && second.y === 0, 1000);

            NavNotifier.section = AppSection.Large;
            compare(pageArea.currentPage, second);

            NavNotifier.section = AppSection.Junk;
            compare(pageArea.currentPage.objectName, "junkPage");
        }

        function test_shellMadeAtAnotherDestinationHoldsOnePage() {
            NavNotifier.section = AppSection.Duplicates;
            const shell = createTemporaryObject(shellComponent, stage);
            const pageArea = findChild(shell, "pageArea");
            compare(pageArea.currentPage.objectName, "duplicatesPage");
            compare(findChild(pageArea, "pages").children.length, 1);
        }
    }
}

import QtQuick
import QtTest
import Orvane
import Orvane.Core

// The whole app once over: every destination, reached through the sidebar
// with the pointer and then with the keyboard alone, in both languages and
// both themes. Whatever a page prints while it opens (a QML warning or
// error) fails the run.
Item {
    id: stage
    width: 1280
    height: 800

    Component {
        id: shellComponent
        AppShell { width: 1280; height: 800 }
    }

    TestCase {
        name: "Destinations"
        when: windowShown

        readonly property var destinations: [
            { key: "nav.dashboard", section: AppSection.Dashboard },
            { key: "nav.junk", section: AppSection.Junk },
            { key: "nav.large", section: AppSection.Large },
            { key: "nav.duplicates", section: AppSection.Duplicates },
            { key: "nav.apps", section: AppSection.Apps },
            { key: "nav.optimize", section: AppSection.Optimize },
            { key: "nav.disk", section: AppSection.Disk },
            { key: "nav.settings", section: AppSection.Settings },
            { key: "nav.about", section: AppSection.About },
        ]

        function init() {
            NavNotifier.section = AppSection.Dashboard;
        }

        function cleanup() {
            I18n.locale = "en";
            SettingsNotifier.setThemeMode(ThemeMode.Dark);
            tryVerify(() => !Theme.isRtl && Theme.isDark);
        }

        // The new page has replaced the old one and come to rest.
        function settle(shell, previous) {
            const pageArea = findChild(shell, "pageArea");
            tryVerify(() => pageArea.currentPage !== null && pageArea.currentPage !== previous
                      && pageArea.currentPage.opacity === 1, 2000);
            return pageArea.currentPage;
        }

        // Tabs from wherever the focus is until the destination has it; a page
        // has a bounded number of stops, so it is reached within a few hundred.
        function tabTo(item) {
            for (let stops = 0; stops < 400 && !item.activeFocus; ++stops)
                keyClick(Qt.Key_Tab);
            verify(item.activeFocus, "Tab never reached " + item.objectName);
        }

        function test_everyDestination_data() {
            return [
                { tag: "English, dark", language: "en", mode: ThemeMode.Dark },
                { tag: "English, light", language: "en", mode: ThemeMode.Light },
                { tag: "Persian, dark", language: "fa", mode: ThemeMode.Dark },
                { tag: "Persian, light", language: "fa", mode: ThemeMode.Light },
            ];
        }

        function test_everyDestination(data) {
            I18n.locale = data.language;
            SettingsNotifier.setThemeMode(data.mode);
            tryVerify(() => Theme.isRtl === (data.language === "fa")
                      && Theme.isDark === (data.mode === ThemeMode.Dark));
            const shell = createTemporaryObject(shellComponent, stage);
            let page = findChild(shell, "pageArea").currentPage;

            // Through the sidebar, with the pointer, from the last to the first.
            for (let i = destinations.length - 1; i >= 0; --i) {
                const destination = destinations[i];
                if (NavNotifier.section === destination.section) continue;
                mouseClick(findChild(shell, destination.key));
                compare(NavNotifier.section, destination.section, destination.key);
                page = settle(shell, page);
            }

            // With the keyboard alone, from the second to the last, then the first.
            for (const destination of destinations.slice(1).concat([destinations[0]])) {
                tabTo(findChild(shell, destination.key));
                keyClick(Qt.Key_Space);
                compare(NavNotifier.section, destination.section, destination.key);
                page = settle(shell, page);
            }
        }
    }
}

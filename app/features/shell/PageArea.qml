import QtQuick
import QtQuick.Templates as T
import Orvane.About
import Orvane.Apps
import Orvane.Core
import Orvane.Dashboard
import Orvane.Disk
import Orvane.Junk
import Orvane.Large
import Orvane.Duplicates
import Orvane.Settings
import Orvane.Optimize

// Shows the page of the current destination. A change of destination
// replaces the page over 260 ms: the new one fades in while rising from 1.5 %
// of its height below its place, the old one fades out. A page's own state
// goes with it; what must last lives in the notifiers.
Item {
    id: area

    readonly property var titleKeys: ["nav.dashboard", "nav.junk", "nav.large", "nav.duplicates",
                                      "nav.apps", "nav.optimize", "nav.disk", "nav.settings",
                                      "nav.about"]
    readonly property int section: NavNotifier.section
    readonly property alias currentPage: stack.currentItem

    // The page of each destination, by AppSection; a destination without a
    // page of its own yet shows a placeholder with its title.
    function pageComponent(section) {
        switch (section) {
        case AppSection.Dashboard: return dashboardPage;
        case AppSection.Junk: return junkPage;
        case AppSection.Disk: return diskPage;
        case AppSection.Large: return largePage;
        case AppSection.Duplicates: return duplicatesPage;
        case AppSection.Settings: return settingsPage;
        case AppSection.About: return aboutPage;
        case AppSection.Apps: return appsPage;
        case AppSection.Optimize: return optimizePage;
        default: return placeholderPage;
        }
    }

    function pageProperties(section) {
        return pageComponent(section) === placeholderPage ? { titleKey: titleKeys[section] } : {};
    }

    Component { id: dashboardPage; DashboardPage { objectName: "dashboardPage" } }
    Component { id: junkPage; JunkPage { objectName: "junkPage" } }
    Component { id: diskPage; DiskPage { objectName: "diskPage" } }
    Component { id: largePage; LargeFilesPage { objectName: "largePage" } }
    Component { id: duplicatesPage; DuplicatesPage { objectName: "duplicatesPage" } }
    Component { id: settingsPage; SettingsPage { objectName: "settingsPage" } }
    Component { id: aboutPage; AboutPage { objectName: "aboutPage" } }
    Component { id: appsPage; UninstallerPage { objectName: "appsPage" } }
    Component { id: optimizePage; OptimizerPage { objectName: "optimizePage" } }
    Component { id: placeholderPage; PlaceholderPage {} }

    // A window made with another destination than the first sees the change
    // while it is built; the first page is pushed once, when it completes.
    onSectionChanged: if (stack.depth > 0)
                          stack.replace(null, pageComponent(section), pageProperties(section),
                                        T.StackView.ReplaceTransition)
    Component.onCompleted: stack.push(pageComponent(section), pageProperties(section), T.StackView.Immediate)

    T.StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        clip: true

        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.OutCubic }
            NumberAnimation {
                property: "y"; from: stack.height * 0.015; to: 0; duration: 260; easing.type: Easing.OutCubic
            }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 260; easing.type: Easing.InCubic }
        }
    }
}

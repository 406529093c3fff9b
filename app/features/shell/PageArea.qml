import QtQuick
import QtQuick.Templates as T
import Orvane.Core

// Shows the page of the current destination. A change of destination
// replaces the page over 260 ms: the new one fades in while rising from 1.5 %
// of its height below its place, the old one fades out. A page's own state
// goes with it; what must last lives in the notifiers.
Item {
    id: area

    // The page of each destination, in AppSection order; a page is plugged in
    // by naming its file here. Destinations without a page show a placeholder.
    readonly property var pageFiles: [
        "",  // Dashboard
        "",  // Junk
        "",  // Large
        "",  // Duplicates
        "",  // Apps
        "",  // Optimize
        "",  // Disk
        "",  // Settings
        ""   // About
    ]
    readonly property var titleKeys: ["nav.dashboard", "nav.junk", "nav.large", "nav.duplicates",
                                      "nav.apps", "nav.optimize", "nav.disk", "nav.settings",
                                      "nav.about"]
    readonly property int section: NavNotifier.section
    readonly property alias currentPage: stack.currentItem

    function pageUrl(section) {
        const file = pageFiles[section];
        return Qt.resolvedUrl(file !== "" ? file : "PlaceholderPage.qml");
    }

    function pageProperties(section) {
        return pageFiles[section] !== "" ? {} : { titleKey: titleKeys[section] };
    }

    onSectionChanged: stack.replace(null, pageUrl(section), pageProperties(section),
                                    T.StackView.ReplaceTransition)
    Component.onCompleted: stack.push(pageUrl(section), pageProperties(section), T.StackView.Immediate)

    T.StackView {
        id: stack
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

import QtQuick
import QtQuick.Templates as T
import Orvane.Core

// Shows the page of the current destination. A change of destination
// replaces the page over 260 ms: the new one fades in while rising from 1.5 %
// of its height below its place, the old one fades out. A page's own state
// goes with it; what must last lives in the notifiers.
Item {
    id: area

    readonly property int section: NavNotifier.section
    readonly property alias currentPage: stack.currentItem

    // The page of each destination, by AppSection: its document and the name
    // it is found by. A page's document is read the first time it is shown,
    // so start-up reads only the first page's, not every page's.
    readonly property var pages: [
        { document: "qrc:/Orvane/Dashboard/DashboardPage.qml", name: "dashboardPage" },
        { document: "qrc:/Orvane/Junk/JunkPage.qml", name: "junkPage" },
        { document: "qrc:/Orvane/Large/LargeFilesPage.qml", name: "largePage" },
        { document: "qrc:/Orvane/Duplicates/DuplicatesPage.qml", name: "duplicatesPage" },
        { document: "qrc:/Orvane/Apps/UninstallerPage.qml", name: "appsPage" },
        { document: "qrc:/Orvane/Optimize/OptimizerPage.qml", name: "optimizePage" },
        { document: "qrc:/Orvane/Disk/DiskPage.qml", name: "diskPage" },
        { document: "qrc:/Orvane/Settings/SettingsPage.qml", name: "settingsPage" },
        { document: "qrc:/Orvane/About/AboutPage.qml", name: "aboutPage" }
    ]

    function showFirstPage(operation) {
        stack.push(pages[section].document, { objectName: pages[section].name }, operation);
    }

    // A window made with another destination than the first sees the change
    // while it is built; the first page is pushed once, when it completes.
    onSectionChanged: if (stack.depth > 0)
                          stack.replace(null, pages[section].document, { objectName: pages[section].name },
                                        T.StackView.ReplaceTransition)
    // A window built hidden first appears with the shell alone, sooner, and
    // its first page then enters as a change of destination does. The page is
    // made after that frame is done, not while it is being drawn.
    Component.onCompleted: {
        if (Window.window && !Window.window.visible)
            firstFrame.enabled = true;
        else
            showFirstPage(T.StackView.Immediate);
    }

    Connections {
        id: firstFrame
        target: area.Window.window
        enabled: false
        function onFrameSwapped() {
            enabled = false;
            Qt.callLater(area.showFirstPage, T.StackView.PushTransition);
        }
    }

    T.StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        clip: true

        replaceEnter: pushEnter
        pushEnter: Transition {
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

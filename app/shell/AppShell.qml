import QtQuick
import Orvane.Core
import Orvane.Ui

// The one top-level screen: the ambient background, the sidebar on the
// leading side, and a column with the title strip, the update banner and the
// current page; the caption buttons sit in the window's top right corner,
// above everything. Right to left, the whole shell is mirrored but the
// caption buttons. Trouble with the keep-list is told here, on any page.
Item {
    id: shell

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    AmbientBackground {
        anchors.fill: parent
    }

    Sidebar {
        id: sidebar
        objectName: "sidebar"
        systemDisk: SystemInfoNotifier.hasValue && SystemInfoNotifier.value.systemDisk.isSystem
                    ? SystemInfoNotifier.value.systemDisk : null
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: implicitWidth
    }

    TitleBar {
        id: titleBar
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
    }

    UpdateBanner {
        id: updateBanner
        objectName: "updateBanner"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        height: implicitHeight
    }

    PageArea {
        objectName: "pageArea"
        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: updateBanner.bottom
        anchors.bottom: parent.bottom
    }

    CaptionButtons {
        objectName: "captionButtons"
        anchors.top: parent.top
        anchors.right: parent.right
    }

    // The keep-list is changed from every page and may be edited by hand:
    // what goes wrong with it is told wherever the user is.
    Connections {
        target: KeepNotifier

        function onFailed(message) {
            Ui.showToast(shell, I18n.tr("common.keepFailed", { error: message }), true);
        }

        function onProblemsFound(lines) {
            Ui.showToast(shell, I18n.tr("common.keepProblems", { lines: lines.join(Fmt.listSeparator()) }), true);
        }
    }
}

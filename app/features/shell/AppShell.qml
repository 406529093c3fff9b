import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The one top-level screen: the ambient background, the sidebar on the
// leading side, and a column with the title strip, the update banner and the
// current page; the caption buttons sit in the window's top right corner,
// above everything. Right to left, the whole shell is mirrored but the
// caption buttons.
Item {
    id: shell

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    AmbientBackground {
        anchors.fill: parent
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Sidebar {
            objectName: "sidebar"
            systemDisk: SystemInfoNotifier.hasValue && SystemInfoNotifier.value.systemDisk.isSystem
                        ? SystemInfoNotifier.value.systemDisk : null
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            TitleBar {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }

            UpdateBanner {
                objectName: "updateBanner"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }

            PageArea {
                objectName: "pageArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    CaptionButtons {
        objectName: "captionButtons"
        anchors.top: parent.top
        anchors.right: parent.right
    }
}

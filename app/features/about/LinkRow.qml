import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// A contact link: an accent icon and the text underlined in the accent, the
// whole of which opens it, and an optional copy button at the row's end. The
// row is as wide as its content and always laid out left to right; where it
// stands is the holder's to say.
RowLayout {
    id: row

    property string iconName
    property string text
    property var openAction: null
    property var copyAction: null

    spacing: 10
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Item {
        id: link
        objectName: "link"
        implicitWidth: linkContent.implicitWidth
        implicitHeight: 30
        activeFocusOnTab: true

        Accessible.role: Accessible.Link
        Accessible.name: row.text
        Accessible.onPressAction: row.openAction()
        Keys.onSpacePressed: row.openAction()
        Keys.onReturnPressed: row.openAction()
        Keys.onEnterPressed: row.openAction()

        Row {
            id: linkContent
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.iconName
                size: 16
                color: Theme.accent
            }

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.bodyMedium

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.baseline
                    anchors.topMargin: 3
                    height: 1
                    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5)
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: row.openAction()
        }

        FocusRing {
            target: link
            radius: 8
        }
    }

    IconGhostButton {
        objectName: "copyButton"
        visible: typeof row.copyAction === "function"
        side: 28
        iconName: "content_copy"
        tooltip: I18n.revision, I18n.tr("about.copy")
        tapAction: row.copyAction
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The frame of the update dialogs, in the look of every dialog of the app:
// a title with an optional icon, scrolling text of `textWidth`, and a row
// of actions (its children). It never grows past the window: the text
// scrolls instead.
T.Popup {
    id: dialog

    property string title
    property string titleIconName
    property string text
    property real textWidth: 420
    default property alias actions: actionRow.data

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    dim: true
    focus: true
    padding: 24
    implicitWidth: contentWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.54) }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic }
        NumberAnimation { property: "scale"; from: 0.96; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 120 }
    }

    background: Rectangle {
        color: Theme.style.dialogFill
        radius: Theme.style.dialogRadius
        border.width: 1
        border.color: Theme.style.dialogBorder
    }

    contentItem: ColumnLayout {
        LayoutMirroring.enabled: Theme.isRtl
        LayoutMirroring.childrenInherit: true
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Icon {
                visible: dialog.titleIconName !== ""
                name: dialog.titleIconName
                size: 24
                color: Theme.sky
            }

            UiText {
                objectName: "title"
                Layout.fillWidth: true
                text: dialog.title
                color: Theme.style.dialogTitle
                font.pixelSize: Theme.style.titleLarge
                font.weight: Theme.style.dialogTitleWeight
                wrapMode: Text.Wrap
            }
        }

        Flickable {
            id: scroller
            readonly property real room: dialog.parent ? dialog.parent.height - 260 : 400
            Layout.preferredWidth: dialog.textWidth
            Layout.preferredHeight: Math.max(60, Math.min(contentHeight, room))
            contentWidth: width
            contentHeight: body.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Only for text longer than the dialog's room.
            T.ScrollBar.vertical: UiScrollBar {
                id: scrollBar
                objectName: "textScrollBar"
            }

            UiText {
                id: body
                objectName: "body"
                width: scroller.width - (scrollBar.visible ? 10 : 0)
                text: dialog.text
                color: Theme.style.dialogContent
                font.pixelSize: Theme.style.bodyMedium
                lineHeight: 1.35
                wrapMode: Text.Wrap
            }
        }

        Row {
            id: actionRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 4
            spacing: 10
        }
    }
}

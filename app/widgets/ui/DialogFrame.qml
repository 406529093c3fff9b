import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The modal dialog of the shared components: a title (with an optional
// icon), a body text and a row of actions (its children), on the surface
// colour with corners of 22. It closes on Escape or a tap outside; `result`
// is what it closed with (false unless an action set it), announced once by
// `finished`.
T.Popup {
    id: dialog

    property string title
    property string titleIconName
    property color titleIconColor: Theme.amber
    property string bodyText
    property real bodyWidth: 420
    property bool result: false
    default property alias actions: actionRow.data
    // Shown between the body and the actions while showDetails is on.
    property alias details: detailsSlot.data
    property bool showDetails: false

    signal finished(bool result)

    // A screen reader names the dialog by its title. The popup is no item,
    // so the name goes on the item that stands for it on the screen.
    onOpened: contentItem.parent.Accessible.name = title

    function closeWith(value) {
        result = value;
        close();
    }

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    modal: true
    dim: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    implicitWidth: bodyWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    onClosed: finished(result)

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
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Icon {
                visible: dialog.titleIconName !== ""
                name: dialog.titleIconName
                size: 24
                color: dialog.titleIconColor
            }

            UiText {
                Layout.fillWidth: true
                text: dialog.title
                color: Theme.style.dialogTitle
                font.pixelSize: Theme.style.titleLarge
                font.weight: Theme.style.dialogTitleWeight
                wrapMode: Text.Wrap
            }
        }

        UiText {
            Layout.fillWidth: true
            Layout.preferredWidth: dialog.bodyWidth
            text: dialog.bodyText
            color: Theme.style.dialogContent
            font.pixelSize: Theme.style.bodyMedium
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            id: detailsSlot
            Layout.fillWidth: true
            visible: dialog.showDetails
            spacing: 8
        }

        Row {
            id: actionRow
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: 4
            spacing: 10
        }
    }
}

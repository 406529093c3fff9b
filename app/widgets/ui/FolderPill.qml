import QtQuick
import Orvane.Core
import Orvane.Ui

// The chosen folder as a pill: folder icon, the path's end (or the prompt to
// choose one) and an unfold icon; the full path as its tooltip. A tap (or
// Space or Enter) calls the action only while the pill is enabled.
Item {
    id: pill

    property string path
    property var tapAction: null

    readonly property bool hovered: mouse.containsMouse
    readonly property bool hasAction: typeof tapAction === "function"

    implicitHeight: 36
    implicitWidth: Math.min(320, content.implicitWidth + 28)
    opacity: enabled ? 1 : 0.6
    activeFocusOnTab: hasAction

    Accessible.role: Accessible.Button
    Accessible.name: (I18n.revision, path !== "" ? path : I18n.tr("common.chooseFolder"))
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (enabled && hasAction) tapAction();
    }

    FocusRing {
        target: pill
        radius: height / 2
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.vel.cardFill
        border.width: 1
        border.color: Theme.vel.border
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: pill.hovered && pill.enabled
        color: Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.03)
    }

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 12
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "folder"
            size: 18
            color: Theme.amber
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, 320 - 28 - 18 - 16 - 16)
            text: (I18n.revision, UiRules.folderPillText(pill.path))
            color: Theme.vel.textPrimary
            font.pixelSize: 13
            font.weight: 600
            elide: Text.ElideRight
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "unfold_more"
            size: 16
            color: Theme.vel.textSecondary
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: pill.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: pill.press()
    }

    UiToolTip {
        text: pill.path
        visible: pill.hovered && pill.path !== "" && pill.Window.window !== null
    }
}

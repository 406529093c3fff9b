import QtQuick
import Orvane.Core
import Orvane.Ui

// An outlined button with a transparent fill; inert and faded without a tap
// action.
Item {
    id: button

    property string text
    property string iconName
    property var tapAction: null
    property bool danger: false
    property bool compact: false

    readonly property bool hasAction: typeof tapAction === "function"
    readonly property color labelColor: danger ? Theme.danger : Theme.vel.textPrimary

    implicitHeight: compact ? 34 : 42
    implicitWidth: content.implicitWidth + 2 * (compact ? 14 : 18)
    opacity: hasAction ? 1 : 0.45
    activeFocusOnTab: hasAction

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (hasAction) tapAction();
    }

    FocusRing {
        target: button
        radius: height / 2
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: mouse.containsMouse && button.hasAction
               ? Qt.rgba(button.labelColor.r, button.labelColor.g, button.labelColor.b, 0.06)
               : "transparent"
        border.width: 1
        border.color: button.danger ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.5)
                                    : Theme.vel.border
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 7

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.iconName !== ""
            name: button.iconName
            size: 17
            color: button.labelColor
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.labelColor
            font.pixelSize: button.compact ? 13 : 14
            font.weight: 600
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.hasAction
        cursorShape: Qt.PointingHandCursor
        onClicked: button.press()
    }
}

import QtQuick
import Orvane.Core
import Orvane.Ui

// A round icon button with a hover tint and an optional tooltip.
Item {
    id: button

    property string iconName
    property var tapAction: null
    property string tooltip
    property real side: 34
    property color iconColor: Theme.vel.textSecondary
    // What assistive tools call the button; the tooltip unless given.
    property string accessibleName: tooltip

    readonly property bool hasAction: typeof tapAction === "function"
    readonly property bool hovered: mouse.containsMouse

    implicitWidth: side
    implicitHeight: side
    activeFocusOnTab: hasAction

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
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
        inset: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: button.side / 2
        color: button.hovered
               ? Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.06)
               : "transparent"
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        size: button.side / 2
        color: button.iconColor
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.press()
    }

    // Made on hover only: a list can hold a button per row. Only in a window:
    // a row on its way out of a list may still be hovered.
    Loader {
        active: button.hovered && button.tooltip !== "" && button.Window.window !== null
        sourceComponent: UiToolTip {
            parent: button
            text: button.tooltip
            visible: true
        }
    }
}

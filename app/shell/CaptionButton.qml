import QtQuick
import Orvane.Core
import Orvane.Ui

// One of the window's caption buttons: 46 × 34 with a 16-pixel icon. Under
// the pointer it shows a faint highlight or, for the close button, turns red
// with a white icon.
Item {
    id: button

    property string iconName
    property string accessibleName
    property bool closesWindow: false
    signal activated

    readonly property bool hovered: mouse.containsMouse

    implicitWidth: 46
    implicitHeight: 34

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: activated()
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()

    FocusRing {
        target: button
        inset: 2
    }

    Rectangle {
        anchors.fill: parent
        color: !button.hovered ? "transparent"
             : button.closesWindow ? Theme.danger
             : Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.06)
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        size: 16
        color: button.closesWindow && button.hovered ? "white" : Theme.vel.textSecondary
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.activated()
    }
}

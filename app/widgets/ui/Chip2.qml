import QtQuick
import Orvane.Core
import Orvane.Ui

// A pill that can be selected: tinted with its colour when selected, neutral
// otherwise. A tap (or Space or Enter) calls its action; without one it does
// nothing and takes no keyboard focus.
Item {
    id: chip

    property string text
    property color color: Theme.accent
    property bool selected: false
    property var tapAction: null
    property string iconName
    // One of a group of which one is selected (a size, a filter), rather than
    // a switch of its own.
    property bool exclusive: true

    readonly property bool hasAction: typeof tapAction === "function"
    readonly property color tint: Qt.rgba(color.r, color.g, color.b, 0.18)
    readonly property color contentColor: selected ? Theme.readableOn(color, tint) : Theme.vel.textSecondary

    implicitHeight: 32
    implicitWidth: content.implicitWidth + 28
    activeFocusOnTab: hasAction

    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (hasAction) tapAction();
    }

    FocusRing {
        target: chip
        radius: height / 2
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: chip.selected ? chip.tint : Theme.vel.cardFill
        border.width: 1
        border.color: chip.selected ? Qt.rgba(chip.color.r, chip.color.g, chip.color.b, 0.7) : Theme.vel.border

        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.iconName !== ""
            name: chip.iconName
            size: 14
            color: chip.contentColor
        }

        FractionalText {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            color: chip.contentColor
            pixelSize: 12.5
            weight: 600
            Accessible.ignored: true // the chip's name

            Behavior on color { ColorAnimation { duration: 160 } }
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: chip.hasAction
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.press()
    }
}

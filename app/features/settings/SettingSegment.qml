import QtQuick
import Orvane.Core
import Orvane.Ui

// One choice of a segmented group: filled with the accent gradient and drawn
// in ink when selected, a plain outlined pill otherwise; the change fades
// over 160 ms. A tap (or Space, Enter) calls the action, even when the choice
// is already the selected one.
Item {
    id: segment

    property string text
    property string iconName
    property bool selected: false
    property var tapAction: null

    implicitHeight: 42
    implicitWidth: content.implicitWidth + 32
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (typeof tapAction === "function") tapAction();
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.vel.cardFill
        border.width: 1
        border.color: Theme.vel.border
        opacity: segment.selected ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 160 } }
    }

    GradientRect {
        anchors.fill: parent
        radius: 14
        colors: Theme.accentGradient
        opacity: segment.selected ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 160 } }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: segment.iconName !== ""
            name: segment.iconName
            size: 16
            color: segment.selected ? Theme.ink : Theme.vel.textSecondary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: segment.text
            color: segment.selected ? Theme.ink : Theme.vel.textPrimary
            font.pixelSize: Theme.style.bodyMedium
            font.weight: Font.Bold

            Behavior on color { ColorAnimation { duration: 160 } }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: segment.press()
    }

    FocusRing {
        target: segment
        radius: 17
    }
}

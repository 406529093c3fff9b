import QtQuick
import Orvane.Core
import Orvane.Ui

// The check box of the shared components: 24 × 24, accent-filled with an
// ink check mark when checked. A tap calls `toggleAction`.
Item {
    id: box

    property bool checked: false
    property var toggleAction: null

    implicitWidth: 24
    implicitHeight: 24
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()
    Keys.onSpacePressed: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    function toggle() {
        if (typeof toggleAction === "function") toggleAction();
    }

    FocusRing {
        target: box
        radius: Theme.style.checkBoxRadius + 3
    }

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: Theme.style.checkBoxRadius
        color: box.checked ? Theme.style.checkBoxOn : Theme.style.checkBoxOff
        border.width: box.checked ? 0 : Theme.style.checkBoxBorderWidth
        border.color: Theme.style.checkBoxBorder

        Behavior on color { ColorAnimation { duration: 120 } }

        Icon {
            anchors.centerIn: parent
            visible: box.checked
            name: "check"
            size: 15
            color: Theme.style.checkMark
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: box.toggle()
    }
}

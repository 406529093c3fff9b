import QtQuick
import Orvane.Core
import Orvane.Junk
import Orvane.Ui

// A category's three-state check box: ticked when all its items are
// selected, a dash when some are, clear when none are. A tap, Space or Enter
// calls `toggleAction`.
Item {
    id: box

    property int checkState: Qt.Unchecked
    property var toggleAction: null
    property string accessibleName

    readonly property bool marked: checkState !== Qt.Unchecked

    implicitWidth: 24
    implicitHeight: 24
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.checkable: true
    Accessible.checked: checkState === Qt.Checked
    Accessible.checkStateMixed: checkState === Qt.PartiallyChecked
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()

    function toggle() {
        if (typeof toggleAction === "function") toggleAction();
    }

    Keys.onSpacePressed: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    FocusRing {
        target: box
        radius: Theme.style.checkBoxRadius + 3
    }

    Rectangle {
        anchors.centerIn: parent
        width: 18
        height: 18
        radius: Theme.style.checkBoxRadius
        color: box.marked ? Theme.style.checkBoxOn : Theme.style.checkBoxOff
        border.width: box.marked ? 0 : Theme.style.checkBoxBorderWidth
        border.color: Theme.style.checkBoxBorder

        Behavior on color { ColorAnimation { duration: 120 } }

        Icon {
            anchors.centerIn: parent
            visible: box.marked
            name: box.checkState === Qt.Checked ? "check" : "remove"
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

import QtQuick
import Orvane.Core
import Orvane.Ui

// An on/off switch that shows `checked` and only asks for a change: a tap
// (or Space or Enter) calls `toggleAction`; the switch moves when its owner
// changes `checked`.
Item {
    id: control

    property bool checked: false
    property var toggleAction: null
    property string accessibleName
    property string accessibleDescription

    implicitWidth: 40
    implicitHeight: 24
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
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
        target: control
        radius: height / 2 + 3
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? Theme.accent : Theme.vel.border

        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Rectangle {
        id: knob
        width: 18
        height: 18
        radius: 9
        y: 3
        x: control.checked ? control.width - width - 3 : 3
        color: control.checked ? Theme.ink : Theme.vel.textSecondary

        Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: control.toggle()
    }
}

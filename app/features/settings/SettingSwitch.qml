import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// A switch that shows `on` and reports each flip through `flipped`; the
// value itself stays with the caller, so it always shows the stored setting.
T.AbstractButton {
    id: control

    property bool on: false
    signal flipped(bool on)

    implicitWidth: 44
    implicitHeight: 24
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: on

    onClicked: flipped(!on)

    background: Rectangle {
        radius: height / 2
        color: control.on ? Theme.style.switchTrackOn : Theme.style.switchTrackOff

        Behavior on color { ColorAnimation { duration: 160 } }

        Rectangle {
            readonly property bool atEnd: control.on !== control.mirrored
            y: 3
            x: atEnd ? parent.width - width - 3 : 3
            width: 18
            height: 18
            radius: 9
            color: control.on ? Theme.style.switchThumbOn : Theme.style.switchThumbOff

            Behavior on x { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
        }
    }

    FocusRing {
        target: control
        radius: height / 2 + 3
    }
}

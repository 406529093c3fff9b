import QtQuick
import Orvane.Core
import Orvane.Ui

// A switch that shows `on` and reports each flip through `flipped`; the
// value itself stays with the caller, so it always shows the stored setting.
// A plain item rather than a Controls button: a button of Qt 6.4 insists on
// being a push button to a screen reader, and this is a check box there.
Item {
    id: control

    property bool on: false
    signal flipped(bool on)

    implicitWidth: 44
    implicitHeight: 24
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()
    Keys.onSpacePressed: flip()
    Keys.onReturnPressed: flip()
    Keys.onEnterPressed: flip()

    function flip() {
        flipped(!on);
    }

    TapHandler { onTapped: control.flip() }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: control.on ? Theme.style.switchTrackOn : Theme.style.switchTrackOff

        Behavior on color { ColorAnimation { duration: 160 } }

        Rectangle {
            readonly property bool atEnd: control.on !== control.LayoutMirroring.enabled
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

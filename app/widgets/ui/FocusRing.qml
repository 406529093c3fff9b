import QtQuick
import Orvane.Core

// The keyboard focus outline of a control: an accent ring around `target`
// (just outside it; a positive `inset` draws it inside), shown while the
// target has active focus. Mouse presses give these controls no focus, so
// the ring appears only when the keyboard is used.
Rectangle {
    property Item target: parent
    property real inset: -3

    anchors.fill: target
    anchors.margins: inset
    visible: target !== null && target.activeFocus
    color: "transparent"
    border.width: 2
    border.color: Theme.accent
    z: 10
}

import QtQuick
import QtQuick.Templates as T
import Orvane.Core

// The scroll bar of the shared components: a thin rounded thumb in faint
// text at half strength, shown while the view moves or the pointer is on it,
// or, with `shownWhileNeeded`, whenever the view does not fit (a cue that a
// short list hides some of its entries).
T.ScrollBar {
    id: bar

    property bool shownWhileNeeded: false

    implicitWidth: Theme.style.scrollBarThickness + 2 * padding
    implicitHeight: Theme.style.scrollBarThickness + 2 * padding
    padding: 2
    minimumSize: 0.08
    visible: policy !== T.ScrollBar.AlwaysOff && size < 1.0

    contentItem: Rectangle {
        implicitWidth: Theme.style.scrollBarThickness
        implicitHeight: Theme.style.scrollBarThickness
        radius: Theme.style.scrollBarRadius
        color: Theme.style.scrollBarThumb
        opacity: bar.active || bar.hovered || bar.shownWhileNeeded ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
}

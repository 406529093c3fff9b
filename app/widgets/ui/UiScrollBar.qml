import QtQuick
import QtQuick.Templates as T
import Orvane.Core

// The scroll bar of the shared components: a thin rounded thumb in faint
// text at half strength, in sight whenever the view does not fit, so that a
// list that hides some of its entries always says so.
T.ScrollBar {
    id: bar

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
    }
}

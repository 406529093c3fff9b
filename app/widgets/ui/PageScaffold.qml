import QtQuick
import Orvane.Core
import Orvane.Ui

// The frame of a tool page: the header on top, the body filling the rest
// down to the page's foot margin, and, when given, the selection bar at the
// foot with the body ending above it, so that no row hides under the bar.
// A body that scrolls to the window's edge sets `footMargin` to 0 and ends
// its content with the margin itself. Toasts rise above the bar (the bar
// holds the window's foot).
Item {
    id: scaffold

    property Item header: null
    property Item body: null
    property Item selectionBar: null
    property real padding: 28
    property real footMargin: Theme.style.pageFootMargin

    ViewSlot {
        id: headerSlot
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.leftMargin: scaffold.padding
        anchors.rightMargin: scaffold.padding
        view: scaffold.header
        fill: true
    }

    Item {
        id: bodyBox
        anchors.top: headerSlot.bottom
        anchors.bottom: scaffold.selectionBar ? barBox.top : parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 18
        anchors.bottomMargin: scaffold.selectionBar ? 12 : scaffold.footMargin
        anchors.leftMargin: scaffold.padding
        anchors.rightMargin: scaffold.padding
        children: scaffold.body ? [scaffold.body] : []

        Binding { target: scaffold.body; property: "width"; value: bodyBox.width; when: scaffold.body !== null }
        Binding { target: scaffold.body; property: "height"; value: bodyBox.height; when: scaffold.body !== null }
    }

    Item {
        id: barBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: scaffold.padding
        anchors.rightMargin: scaffold.padding
        anchors.bottomMargin: Theme.style.pageFootMargin
        height: scaffold.selectionBar ? scaffold.selectionBar.implicitHeight : 0
        children: scaffold.selectionBar ? [scaffold.selectionBar] : []

        Binding { target: scaffold.selectionBar; property: "width"; value: barBox.width; when: scaffold.selectionBar !== null }

        Component.onCompleted: Ui.holdFoot(barBox)
        Component.onDestruction: Ui.releaseFoot(barBox)
    }
}

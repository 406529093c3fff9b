import QtQuick
import Orvane.Core
import Orvane.Ui

// The frame of a tool page: the header on top, the body filling the rest,
// and, when given, the selection bar floating over the body's foot (it blurs
// the body under it). `bottomInset` is the height a scrolling body should
// leave free at its end so that its last rows can scroll clear of the bar.
// Toasts rise above the bar (the bar holds the window's foot).
Item {
    id: scaffold

    property Item header: null
    property Item body: null
    property Item selectionBar: null
    property real padding: 28

    readonly property real bottomInset: selectionBar ? selectionBar.implicitHeight + 2 * 16 : 0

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
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 18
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
        anchors.bottomMargin: 16
        height: scaffold.selectionBar ? scaffold.selectionBar.implicitHeight : 0
        children: scaffold.selectionBar ? [scaffold.selectionBar] : []

        Binding { target: scaffold.selectionBar; property: "width"; value: barBox.width; when: scaffold.selectionBar !== null }
        Binding { target: scaffold.selectionBar; property: "backdrop"; value: bodyBox; when: scaffold.selectionBar !== null }

        Component.onCompleted: Ui.holdFoot(barBox)
        Component.onDestruction: Ui.releaseFoot(barBox)
    }
}

import QtQuick

// Holds a view that a caller passes in as an input (a trailing view, an
// action, a footer): the slot takes the view's implicit size, and with
// `fill` stretches the view to its own width.
Item {
    id: slot

    property Item view: null
    property bool fill: false

    visible: view !== null
    implicitWidth: view ? view.implicitWidth : 0
    implicitHeight: view ? view.implicitHeight : 0
    children: view ? [view] : []

    Binding {
        target: slot.view
        property: "width"
        value: slot.width
        when: slot.fill && slot.view !== null
    }
}

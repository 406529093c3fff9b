import QtQuick
import QtQuick.Templates
import Orvane.Ui

// The scroll bar of the sidebar's destination list, in sight whenever the
// list does not fit. It attaches itself to `view` as it is made.
UiScrollBar {
    id: bar

    required property Flickable view

    objectName: "destinationsScrollBar"

    Component.onCompleted: view.ScrollBar.vertical = bar
}

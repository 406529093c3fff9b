import QtQuick
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The opened folders, the analysed root first, as chips on one line that
// scrolls sideways; a chip takes the map back to its folder. The chips are
// in the Tab order; the line keeps the focused chip in view.
ListView {
    id: line

    required property DiskPageModel disk

    objectName: "breadcrumb"
    implicitHeight: 32
    orientation: ListView.Horizontal
    spacing: 4
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: disk.breadcrumb
    onCountChanged: positionViewAtEnd()

    delegate: Row {
        id: entry

        required property var modelData
        required property int index

        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.index > 0
            name: "chevron_right"
            size: 16
            color: Theme.vel.textFaint
        }

        Chip2 {
            objectName: "crumb_" + entry.index
            exclusive: false
            text: entry.modelData.label
            iconName: entry.modelData.iconName
            selected: entry.modelData.last
            tapAction: () => line.disk.goTo(entry.index)
            onActiveFocusChanged: if (activeFocus) line.positionViewAtIndex(entry.index, ListView.Contain)
        }
    }
}

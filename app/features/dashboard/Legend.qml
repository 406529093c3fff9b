import QtQuick
import Orvane.Core
import Orvane.Ui
import Orvane.Dashboard

// The memory bar's legend: one dot and label per entry of `entries`
// (objects with `label` and `color`), wrapping when the card is narrow.
Flow {
    property var entries: []

    spacing: 14

    Repeater {
        model: parent.entries

        Row {
            required property var modelData

            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: modelData.color
            }

            UiText {
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.label
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
            }
        }
    }
}

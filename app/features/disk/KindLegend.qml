import QtQuick
import Orvane.Core
import Orvane.Ui

// The kinds under the shown folder, largest first: a swatch in the kind's
// colour on the map, its name, its bytes and its share.
Flow {
    id: legend

    // DiskPageModel.kindLegend: kind, text, color.
    property var entries: []

    spacing: 16

    Accessible.role: Accessible.Grouping
    Accessible.name: I18n.revision, I18n.tr("disk.legendName")

    Repeater {
        model: legend.entries

        Row {
            id: entry

            required property var modelData

            objectName: "legend_" + modelData.kind
            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 3
                color: entry.modelData.color
            }

            UiText {
                text: entry.modelData.text
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// Shortcuts to four tools in a wrapping grid: four in a row above 1100 px,
// two otherwise, 14 px apart. A card leads to its tool.
Flow {
    id: grid

    required property DashboardModel dashboard
    // The width to fill; the cards' widths make the grid's own.
    property real availableWidth: width

    readonly property int columns: dashboard.quickActionColumns(availableWidth)
    readonly property real cardWidth: dashboard.quickActionWidth(availableWidth, columns)

    spacing: 14

    Repeater {
        model: grid.dashboard.quickActions

        GlassCard {
            id: action

            required property var modelData

            objectName: "quickAction_" + modelData.key
            width: grid.cardWidth
            padding: 18
            tapAction: () => grid.dashboard.open(modelData.section)
            Accessible.name: modelData.title
            Accessible.description: modelData.description

            ColumnLayout {
                width: parent.width
                spacing: 12

                Rectangle {
                    width: 44
                    height: 44
                    radius: 13
                    color: Qt.rgba(action.modelData.color.r, action.modelData.color.g,
                                   action.modelData.color.b, 0.15)

                    Icon {
                        anchors.centerIn: parent
                        name: action.modelData.icon
                        size: 22
                        color: action.modelData.color
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: action.modelData.title
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.titleSmall + 1
                    font.weight: 700
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Text {
                    id: description
                    objectName: "description"
                    Layout.fillWidth: true
                    // Two lines whatever the text, so that the cards of a row
                    // match; a shorter height would make the text elide early.
                    Layout.preferredHeight: twoLines.implicitHeight
                    text: action.modelData.description
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodySmall + 1
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight

                    Text {
                        id: twoLines
                        visible: false
                        text: "A\nA"
                        font: description.font
                    }
                }
            }
        }
    }
}

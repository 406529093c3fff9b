import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The panel beside the category list: how much of the found junk is
// selected, as a gauge, a bar of the categories' sizes and a legend.
GlassCard {
    id: overview

    required property JunkPageModel junk

    padding: 22

    ColumnLayout {
        width: parent.width
        spacing: 18

        RingGauge {
            objectName: "overviewGauge"
            Layout.alignment: Qt.AlignHCenter
            diameter: 150
            strokeWidth: 12
            gradient: Theme.accentGradient
            value: overview.junk.selectedShare

            Column {
                spacing: 2

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "overviewSelected"
                    text: overview.junk.selectedBytesText
                    color: Theme.vel.textPrimary
                    font.pixelSize: 20
                    font.weight: 800
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overview.junk.ofTotalText
                    color: Theme.vel.textFaint
                    font.pixelSize: 11.5
                }
            }
        }

        SegmentBar {
            Layout.fillWidth: true
            height: 10
            segments: overview.junk.categorySegments
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 9

            Repeater {
                model: overview.junk.categories

                RowLayout {
                    required property string name
                    required property color tint
                    required property string sizeText

                    Layout.fillWidth: true
                    spacing: 9

                    Rectangle {
                        width: 9
                        height: 9
                        radius: 3
                        color: tint
                    }

                    Text {
                        Layout.fillWidth: true
                        text: name
                        color: Theme.vel.textSecondary
                        font.pixelSize: 12.5
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Text {
                        text: sizeText
                        color: Theme.vel.textPrimary
                        font.pixelSize: 12.5
                        font.weight: 600
                    }
                }
            }
        }
    }
}

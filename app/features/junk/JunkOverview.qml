import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Junk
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

                UiText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "overviewSelected"
                    text: overview.junk.selectedBytesText
                    color: Theme.vel.textPrimary
                    font.pixelSize: 20
                    font.weight: 800
                }

                FractionalText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: overview.junk.ofTotalText
                    color: Theme.vel.textFaint
                    pixelSize: 11.5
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
                model: JunkNotifier.categories

                RowLayout {
                    required property int index
                    required property string categoryId
                    required property double size

                    Layout.fillWidth: true
                    spacing: 9

                    Rectangle {
                        width: 9
                        height: 9
                        radius: 3
                        color: Theme.categoryColor(index)
                    }

                    FractionalText {
                        Layout.fillWidth: true
                        text: I18n.revision, overview.junk.categoryName(categoryId)
                        color: Theme.vel.textSecondary
                        pixelSize: 12.5
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    FractionalText {
                        text: I18n.revision, Fmt.fmtBytes(size)
                        color: Theme.vel.textPrimary
                        pixelSize: 12.5
                        weight: 600
                    }
                }
            }
        }
    }
}

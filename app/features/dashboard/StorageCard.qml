import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// The system disk: a gauge of its used share (red above 90 %), its free, used
// and total bytes, then a row for each of up to two other disks.
GlassCard {
    id: card

    required property DashboardModel dashboard

    ColumnLayout {
        width: parent.width
        spacing: 16

        CardTitle {
            iconName: "storage"
            text: I18n.revision, I18n.tr("dashboard.storage")
        }

        Spinner {
            objectName: "storageSpinner"
            visible: !card.dashboard.storage.ready
            width: 22
            height: 22
            color: Theme.accent
        }

        RowLayout {
            visible: card.dashboard.storage.ready
            spacing: 18

            RingGauge {
                objectName: "diskGauge"
                diameter: 128
                strokeWidth: 11
                value: card.dashboard.storage.share
                Accessible.name: (I18n.revision, UiRules.spokenName([card.dashboard.storage.name,
                                                                     card.dashboard.storage.shareText + " " + I18n.tr("common.used")]))
                gradient: card.dashboard.storage.nearlyFull ? Theme.redGradient : Theme.accentGradient

                Column {
                    UiText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: card.dashboard.storage.shareText
                        color: Theme.vel.textPrimary
                        font.pixelSize: 22
                        font.weight: 800
                    }

                    FractionalText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: I18n.revision, I18n.tr("common.used")
                        color: Theme.vel.textFaint
                        pixelSize: 11.5
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                UiText {
                    Layout.fillWidth: true
                    text: card.dashboard.storage.name
                    horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.bodyMedium
                    font.weight: 700
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Stat {
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("common.free")
                    value: card.dashboard.storage.freeText
                    dotColor: Theme.accent
                }

                Stat {
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("common.used")
                    value: card.dashboard.storage.usedText
                    dotColor: Theme.sky
                }

                Stat {
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("common.total")
                    value: card.dashboard.storage.totalText
                }
            }
        }

        Repeater {
            objectName: "otherDisks"
            model: card.dashboard.storage.ready ? card.dashboard.storage.others : []

            RowLayout {
                required property var modelData

                Layout.fillWidth: true
                spacing: 10

                UiText {
                    Layout.fillWidth: true
                    text: modelData.name
                    horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodySmall + 1
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                Rectangle {
                    width: 70
                    height: 6
                    radius: 3
                    color: Theme.vel.border

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: parent.width * modelData.share
                        radius: 3
                        color: Theme.accent
                    }
                }

                UiText {
                    text: modelData.freeText
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.bodySmall + 1
                    font.weight: 600
                }
            }
        }
    }
}

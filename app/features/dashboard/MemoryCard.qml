import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// Memory in use, the bar of its parts with a legend, and the pressure, green
// below 86 % and red from 86 % up. The whole card leads to the optimizer.
GlassCard {
    id: card

    required property DashboardModel dashboard

    tapAction: () => card.dashboard.open(AppSection.Optimize)
    Accessible.name: I18n.revision, I18n.tr("dashboard.memory")

    ColumnLayout {
        width: parent.width
        spacing: 14

        CardTitle {
            iconName: "memory"
            text: I18n.revision, I18n.tr("dashboard.memory")
        }

        Spinner {
            objectName: "memorySpinner"
            visible: !card.dashboard.memory.ready
            width: 22
            height: 22
            color: Theme.accent
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.dashboard.memory.ready
            spacing: 14

            Column {
                spacing: 2

                UiText {
                    text: card.dashboard.memory.usedText
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.headlineSmall + 4
                    font.weight: 800
                    font.letterSpacing: Theme.isRtl ? 0 : -0.5 // spacing would break Persian letters apart
                }

                UiText {
                    text: card.dashboard.memory.ofText
                    color: Theme.vel.textFaint
                    font.pixelSize: Theme.style.bodySmall + 1
                }
            }

            SegmentBar {
                objectName: "memoryBar"
                Layout.fillWidth: true
                height: 12
                segments: card.dashboard.memory.segments
                value: card.dashboard.memory.share
                Accessible.name: (I18n.revision, UiRules.spokenName([I18n.tr("dashboard.memory"),
                                                                     card.dashboard.memory.usedText + " " + card.dashboard.memory.ofText]))
            }

            Legend {
                objectName: "memoryLegend"
                Layout.fillWidth: true
                entries: card.dashboard.memory.legend
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                UiText {
                    text: I18n.revision, I18n.tr("dashboard.pressure") + ": "
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodySmall + 1
                }

                UiText {
                    objectName: "pressureText"
                    Layout.fillWidth: true
                    text: card.dashboard.memory.pressureText
                    color: card.dashboard.memory.pressureHigh ? Theme.danger : Theme.accent
                    font.pixelSize: Theme.style.bodySmall + 1
                    font.weight: 700
                }

                Icon {
                    name: "arrow_forward"
                    size: 18
                    color: Theme.vel.textFaint
                }
            }
        }
    }
}

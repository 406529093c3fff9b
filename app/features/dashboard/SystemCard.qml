import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// The computer itself: its name, system and architecture, processor, memory
// and uptime.
GlassCard {
    id: card

    required property DashboardModel dashboard

    ColumnLayout {
        width: parent.width
        spacing: 14

        CardTitle {
            iconName: "laptop_windows"
            text: I18n.revision, I18n.tr("dashboard.system")
        }

        Spinner {
            objectName: "systemSpinner"
            visible: !card.dashboard.system.ready
            width: 22
            height: 22
            color: Theme.accent
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: card.dashboard.system.ready
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: card.dashboard.system.host
                horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.titleMedium
                font.weight: 700
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                objectName: "systemLine"
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                text: card.dashboard.system.line
                horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall + 1
                wrapMode: Text.Wrap
            }

            Stat {
                objectName: "cpuStat"
                Layout.fillWidth: true
                label: I18n.revision, I18n.tr("dashboard.cpu")
                value: card.dashboard.system.cpu
                dotColor: Theme.sky
                maxLines: 4
            }

            Stat {
                Layout.fillWidth: true
                label: I18n.revision, I18n.tr("dashboard.memory")
                value: card.dashboard.system.memTotal
                dotColor: Theme.violet
            }

            Stat {
                objectName: "uptimeStat"
                Layout.fillWidth: true
                label: I18n.revision, I18n.tr("dashboard.uptime")
                value: card.dashboard.system.uptime
                dotColor: Theme.amber
            }
        }
    }
}

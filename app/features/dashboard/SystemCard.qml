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

        // A column, not a layout: a wrapping system line takes its height once
        // it has its width, and a layout that gave it that width could keep
        // the rows below where a single line would end.
        Column {
            Layout.fillWidth: true
            visible: card.dashboard.system.ready
            spacing: 8

            UiText {
                width: parent.width
                text: card.dashboard.system.host
                horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.titleMedium
                font.weight: 700
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            UiText {
                objectName: "systemLine"
                width: parent.width
                bottomPadding: 4
                text: card.dashboard.system.line
                horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall + 1
                wrapMode: Text.Wrap
            }

            Stat {
                objectName: "cpuStat"
                width: parent.width
                label: I18n.revision, I18n.tr("dashboard.cpu")
                value: card.dashboard.system.cpu
                dotColor: Theme.sky
                maxLines: 4
            }

            Stat {
                width: parent.width
                label: I18n.revision, I18n.tr("dashboard.memory")
                value: card.dashboard.system.memTotal
                dotColor: Theme.violet
            }

            Stat {
                objectName: "uptimeStat"
                width: parent.width
                label: I18n.revision, I18n.tr("dashboard.uptime")
                value: card.dashboard.system.uptime
                dotColor: Theme.amber
            }
        }
    }
}

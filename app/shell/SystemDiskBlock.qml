import QtQuick
import Orvane.Core
import Orvane.Ui

// The system disk at a glance: its name and used share, a thin bar filled
// to that share (red once the disk is more than 90 % full) and the free
// space. `disk` is the summary's system disk (name, total, used, free).
Item {
    id: block

    required property var disk

    readonly property real usedShare: disk.total > 0 ? disk.used / disk.total : 0
    readonly property bool nearlyFull: usedShare > 0.9

    implicitHeight: content.implicitHeight + 24
    implicitWidth: 200

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.vel.cardFill
        border.width: 1
        border.color: Theme.vel.border
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            UiText {
                objectName: "diskName"
                width: parent.width - percent.width - parent.spacing
                text: block.disk.name
                horizontalAlignment: Text.AlignLeft // mirrors for Persian, whatever the name's script
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.vel.textPrimary
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }

            UiText {
                id: percent
                objectName: "usedPercent"
                text: I18n.revision, Fmt.fmtPercent(block.usedShare)
                color: Theme.vel.textSecondary
                font.pixelSize: 12
                font.weight: Font.Bold
            }
        }

        Rectangle {
            objectName: "track"
            width: parent.width
            height: 5
            radius: 2.5
            color: Theme.vel.border

            // Read as a progress bar of the disk's use.
            readonly property real value: Math.min(1, block.usedShare)
            readonly property real minimumValue: 0
            readonly property real maximumValue: 1
            Accessible.role: Accessible.ProgressBar
            Accessible.name: (I18n.revision, UiRules.spokenName([block.disk.name, percent.text + " " + I18n.tr("common.used")]))

            Rectangle {
                objectName: "fill"
                anchors.left: parent.left // the layout's start: the right in Persian
                width: parent.width * Math.min(1, block.usedShare)
                height: parent.height
                radius: parent.radius
                color: block.nearlyFull ? Theme.danger : Theme.accent
            }
        }

        UiText {
            objectName: "freeLine"
            width: parent.width
            text: I18n.revision, Fmt.fmtBytes(block.disk.free) + " " + I18n.tr("common.free")
            elide: Text.ElideRight
            color: Theme.vel.textFaint
            font.pixelSize: 12
        }
    }
}

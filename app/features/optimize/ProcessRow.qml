import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// One of the processes using most memory: its name, a bar of 70 px filled
// to `share`, and its memory at the end.
RowLayout {
    id: row

    property string name
    property string memText
    property real share: 0

    objectName: "process_" + name
    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: UiRules.spokenName([name, memText])

    Text {
        Layout.fillWidth: true
        text: row.name
        horizontalAlignment: Text.AlignLeft
        color: Theme.vel.textPrimary
        font.pixelSize: 13
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    Rectangle {
        objectName: "bar"
        width: 70
        height: 6
        radius: 3
        color: Theme.vel.border

        Rectangle {
            objectName: "barFill"
            anchors.left: parent.left // the layout's start: the right in Persian
            width: parent.width * row.share
            height: parent.height
            radius: 3
            color: Theme.sky
        }
    }

    Text {
        Layout.preferredWidth: 72
        horizontalAlignment: Text.AlignRight
        text: row.memText
        color: Theme.vel.textSecondary
        font.pixelSize: 12
        font.weight: 600
    }
}

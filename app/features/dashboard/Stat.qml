import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui
import Orvane.Dashboard

// One figure of a machine card: a dot in the row's colour, the label in faint
// text and the value at the row's end, cut after two lines (or `maxLines`).
RowLayout {
    id: stat

    property string label
    property string value
    property color dotColor: Theme.vel.textFaint
    property int maxLines: 2

    spacing: 8

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 6
        width: 7
        height: 7
        radius: 3.5
        color: stat.dotColor
    }

    UiText {
        Layout.alignment: Qt.AlignTop
        text: stat.label
        color: Theme.vel.textFaint
        font.pixelSize: Theme.style.bodySmall + 1
    }

    UiText {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        horizontalAlignment: Text.AlignRight
        text: stat.value
        color: Theme.vel.textPrimary
        font.pixelSize: Theme.style.bodySmall + 1
        font.weight: 600
        wrapMode: Text.Wrap
        maximumLineCount: stat.maxLines
        elide: Text.ElideRight
    }
}

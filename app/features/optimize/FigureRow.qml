import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// One memory figure: a small square in its colour, the label, the value in
// bold at the end.
RowLayout {
    property string label
    property string value
    property color swatch

    spacing: 10

    Rectangle {
        width: 10
        height: 10
        radius: 3
        color: parent.swatch
    }

    UiText {
        Layout.fillWidth: true
        text: parent.label
        color: Theme.vel.textSecondary
        font.pixelSize: 13
        elide: Text.ElideRight
    }

    UiText {
        text: parent.value
        color: Theme.vel.textPrimary
        font.pixelSize: 13
        font.weight: 700
    }
}

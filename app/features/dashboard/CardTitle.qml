import QtQuick
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// A machine card's title: an 18 px icon in the accent gradient and the title
// in dim text.
Row {
    property string iconName
    property string text

    spacing: 8

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: parent.iconName
        size: 18
        gradient: Theme.accentGradient
    }

    UiText {
        anchors.verticalCenter: parent.verticalCenter
        text: parent.text
        color: Theme.vel.textSecondary
        font.pixelSize: Theme.style.titleSmall
        font.weight: 600
    }
}

import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Core
import Orvane.Ui

// A line of text painted with the accent gradient.
Item {
    id: gradientText

    property string text
    property int pixelSize: 14
    property int weight: Font.Normal
    property real letterSpacing: 0

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        anchors.fill: parent
        visible: false
        text: gradientText.text
        font.pixelSize: gradientText.pixelSize
        font.weight: gradientText.weight
        font.letterSpacing: gradientText.letterSpacing
    }

    GradientRect {
        id: fill
        anchors.fill: parent
        colors: Theme.accentGradient
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: fill
        maskSource: label
    }
}

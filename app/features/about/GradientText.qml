import QtQuick
import Qt5Compat.GraphicalEffects
import Orvane.Core
import Orvane.Ui

// A line of text painted with the accent gradient; in the accent colour
// where the renderer draws no shader effects (the software renderer).
Item {
    id: gradientText

    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software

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
        visible: !gradientText.shaders
        color: Theme.accent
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
        visible: gradientText.shaders
        source: fill
        maskSource: label
    }
}

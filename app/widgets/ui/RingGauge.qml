import QtQuick
import Orvane.Core
import Orvane.Ui

// A circular gauge: a track, an arc through `value` (a fraction) stroked
// with the gradient swept around the circle, and a soft dot at the arc's end.
// Children are centred in the ring. A new value animates from the last one
// shown (from 0 the first time).
Item {
    id: gauge

    Accessible.role: Accessible.ProgressBar

    property real value: 0
    property real diameter: 160
    property real strokeWidth: 12
    property var gradient: Theme.accentGradient
    default property alias center: centerBox.data

    property real displayedValue: 0
    // A screen reader reads the gauge as a progress bar from `value` between
    // these two; its user names it.
    readonly property real minimumValue: 0
    readonly property real maximumValue: 1
    readonly property real trackRadius: (diameter - strokeWidth) / 2
    readonly property real endAngle: (-90 + displayedValue * 360) * Math.PI / 180

    implicitWidth: diameter
    implicitHeight: diameter

    Behavior on displayedValue { NumberAnimation { duration: 900; easing.type: Easing.OutCubic } }
    Component.onCompleted: displayedValue = Qt.binding(() => UiRules.clampUnit(gauge.value))

    Rectangle {
        width: gauge.diameter
        height: gauge.diameter
        radius: width / 2
        color: "transparent"
        border.width: gauge.strokeWidth
        border.color: Theme.vel.border
    }

    GradientArc {
        width: gauge.diameter
        height: gauge.diameter
        visible: gauge.displayedValue > 0
        colors: gauge.gradient.concat([gauge.gradient[0]])
        startAngle: -90
        spanAngle: gauge.displayedValue * 360
        strokeWidth: gauge.strokeWidth
        roundCap: true
    }

    SoftGlow {
        visible: gauge.displayedValue > 0
        radius: 0.9 * gauge.strokeWidth
        sigma: 8
        readonly property color last: gauge.gradient[gauge.gradient.length - 1]
        color: Qt.rgba(last.r, last.g, last.b, 0.35)
        centerX: gauge.diameter / 2 + gauge.trackRadius * Math.cos(gauge.endAngle)
        centerY: gauge.diameter / 2 + gauge.trackRadius * Math.sin(gauge.endAngle)
    }

    Item {
        id: centerBox
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}

import QtQuick
import Orvane.Core
import Orvane.Ui

// The orb of the scan views: a soft glow and three rings; while active,
// gradient arcs turn on the rings and a dot orbits them, one turn every
// three seconds. Children are centred in the orb.
Item {
    id: orb

    property real diameter: 200
    property bool active: false
    default property alias center: centerBox.data

    readonly property real r: diameter / 2
    property real t

    implicitWidth: diameter
    implicitHeight: diameter

    NumberAnimation on t {
        from: 0
        to: 1
        duration: 3000
        loops: Animation.Infinite
        running: orb.visible && orb.active
    }

    SoftGlow {
        radius: 0.62 * orb.r
        sigma: 0.35 * orb.r
        centerX: orb.r
        centerY: orb.r
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, orb.active ? 0.16 : 0.08)
    }

    Repeater {
        model: 3

        Item {
            id: ring
            required property int index
            readonly property real ringRadius: (0.55 + 0.16 * index) * orb.r
            readonly property real arcStroke: 3 - 0.6 * index
            readonly property real turn: ((0.33 * index + orb.t) % 1) * 360

            anchors.fill: parent

            // Ring and arc fill the whole orb and are drawn about its centre:
            // a picture just the ring's size would cut the stroke's soft edge.
            GradientArc {
                anchors.fill: parent
                radius: ring.ringRadius
                strokeWidth: 1.2
                spanAngle: 360
                roundCap: false
                colors: [orb.active
                         ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35 - 0.1 * ring.index)
                         : Qt.rgba(Theme.vel.border.r, Theme.vel.border.g, Theme.vel.border.b, 0.4)]
            }

            GradientArc {
                visible: orb.active
                anchors.fill: parent
                radius: ring.ringRadius
                colors: [Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0), Theme.mint,
                         Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0)]
                startAngle: 0
                spanAngle: 0.9 * 180
                strokeWidth: ring.arcStroke
                roundCap: false
                rotation: ring.index === 1 ? -ring.turn : ring.turn
            }
        }
    }

    Item {
        visible: orb.active
        readonly property real angle: orb.t * 2 * Math.PI
        readonly property real cx: orb.r + 0.71 * orb.r * Math.cos(angle)
        readonly property real cy: orb.r + 0.71 * orb.r * Math.sin(angle)

        SoftGlow {
            radius: 10
            sigma: 6
            color: Qt.rgba(Theme.mint.r, Theme.mint.g, Theme.mint.b, 0.35)
            centerX: parent.cx
            centerY: parent.cy
        }

        Rectangle {
            x: parent.cx - 4
            y: parent.cy - 4
            width: 8
            height: 8
            radius: 4
            color: Theme.mint
        }
    }

    Item {
        id: centerBox
        anchors.centerIn: parent
        width: childrenRect.width
        height: childrenRect.height
    }
}

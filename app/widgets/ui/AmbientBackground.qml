import QtQuick
import Orvane.Core
import Orvane.Ui

// The animated backdrop of the whole window: the palette's two backgrounds
// as a diagonal gradient, and three soft discs of accent, sky and violet
// drifting on a 24-second cycle.
Item {
    id: ambient

    property real t: 0
    readonly property real a: Theme.isDark ? 0.14 : 0.10
    readonly property real phi: t * 2 * Math.PI

    // The discs move a few pixels a second; twenty steps a second are smooth
    // and spare the renderer (the software one above all) a frame every 16 ms.
    Timer {
        property double started: Date.now()
        interval: 50
        repeat: true
        running: ambient.visible
        onTriggered: ambient.t = ((Date.now() - started) % 24000) / 24000
    }

    GradientRect {
        anchors.fill: parent
        colors: [Theme.vel.background, Theme.vel.background2]
    }

    Repeater {
        model: [
            { x: 0.78, y: 0.12, radius: 220, color: Theme.accent, alpha: 1.0, p: 0 },
            { x: 0.35, y: 0.95, radius: 260, color: Theme.sky, alpha: 0.8, p: 2.1 },
            { x: 0.95, y: 0.75, radius: 180, color: Theme.violet, alpha: 0.6, p: 4.2 }
        ]

        SoftGlow {
            required property var modelData
            radius: modelData.radius
            sigma: 0.6 * modelData.radius
            color: Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b,
                           modelData.alpha * ambient.a)
            centerX: modelData.x * ambient.width + 60 * Math.cos(ambient.phi + modelData.p)
            centerY: modelData.y * ambient.height + 40 * Math.sin(0.8 * ambient.phi + modelData.p)
        }
    }
}

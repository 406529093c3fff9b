import QtQuick
import Orvane.Core
import Orvane.Ui

// The animated backdrop of the whole window: the palette's two backgrounds
// as a diagonal gradient, and three soft discs of accent, sky and violet
// drifting on a 24-second cycle.
Item {
    id: ambient

    // The discs drift a few pixels a second, and a step of four is far below
    // what a blur this wide shows: the backdrop moves four times a second, is
    // drawn into a layer then, and every other frame reuses that layer.
    readonly property real t: (Math.floor(Motion.ornamentTime * 4) / 4 % 24) / 24
    readonly property real a: Theme.isDark ? 0.14 : 0.10
    readonly property real phi: t * 2 * Math.PI

    layer.enabled: true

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

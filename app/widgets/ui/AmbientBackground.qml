import QtQuick
import Orvane.Core
import Orvane.Ui

// The animated backdrop of the whole window: the palette's two backgrounds
// as a diagonal gradient, and three soft discs of accent, sky and violet
// drifting on a 24-second cycle.
BackdropPicture {
    id: ambient

    // The discs drift 16 px a second at most, and their edges are blurred
    // over hundreds of pixels: a step of a second changes no pixel by more
    // than a level or two, so the backdrop is painted once a second.
    readonly property real t: (Math.floor(Motion.ornamentTime) % 24) / 24
    readonly property real a: Theme.isDark ? 0.14 : 0.10
    readonly property real phi: t * 2 * Math.PI
    readonly property var discs: [
        { x: 0.78, y: 0.12, radius: 220, color: Theme.accent, alpha: 1.0, p: 0 },
        { x: 0.35, y: 0.95, radius: 260, color: Theme.sky, alpha: 0.8, p: 2.1 },
        { x: 0.95, y: 0.75, radius: 180, color: Theme.violet, alpha: 0.6, p: 4.2 }
    ]

    colors: [Theme.vel.background, Theme.vel.background2]
    glows: discs.map(disc => ({
        x: disc.x * width + 60 * Math.cos(phi + disc.p),
        y: disc.y * height + 40 * Math.sin(0.8 * phi + disc.p),
        radius: disc.radius,
        sigma: 0.6 * disc.radius,
        color: Qt.rgba(disc.color.r, disc.color.g, disc.color.b, disc.alpha * a)
    }))
}

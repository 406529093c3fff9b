import QtQuick
import Orvane.Ui

// A disc of `radius` blurred with `sigma`, centred on (centerX, centerY) of
// its parent. The colour's alpha is applied as opacity, so one cached image
// serves every alpha.
Image {
    id: glow

    property real radius: 10
    property real sigma: 6
    property color color: "white"
    property real centerX: 0
    property real centerY: 0

    readonly property real extent: radius + UiArt.blurReach(sigma)

    x: centerX - extent
    y: centerY - extent
    width: 2 * extent
    height: 2 * extent
    smooth: true
    opacity: color.a
    source: UiArt.glowSource(Math.round(radius * 2) / 2, Math.round(sigma * 2) / 2,
                             Qt.rgba(color.r, color.g, color.b, 1))
}

import QtQuick
import Orvane.Ui

// The shadow of a rounded box, as box shadows are defined: the box grown by
// `spread`, moved down by `offsetY`, blurred by `blur`. Anchor it to fill the
// box it belongs to; it draws around and under it. Drawn from cached images,
// so it looks the same on every renderer and costs nothing per frame.
Item {
    id: shadow

    property real radius: 0
    property real blur: 0
    property real spread: 0
    property real offsetY: 0
    property color color: "black"

    readonly property real sigma: UiArt.sigmaForBlurRadius(blur)
    readonly property real reach: UiArt.blurReach(sigma)
    readonly property real boxWidth: Math.max(0, width + 2 * spread)
    readonly property real boxHeight: Math.max(0, height + 2 * spread)
    readonly property real boxRadius: Math.max(0, Math.round(radius + spread))
    readonly property bool usesPatch: UiArt.fitsShadowPatch(boxWidth, boxHeight, boxRadius, sigma)

    BorderImage {
        visible: shadow.usesPatch
        x: -shadow.spread - shadow.reach
        y: -shadow.spread - shadow.reach + shadow.offsetY
        width: shadow.boxWidth + 2 * shadow.reach
        height: shadow.boxHeight + 2 * shadow.reach
        source: shadow.usesPatch ? UiArt.shadowPatchSource(shadow.boxRadius, shadow.sigma, shadow.color) : ""
        border.left: UiArt.shadowPatchBorder(shadow.boxRadius, shadow.sigma)
        border.right: border.left
        border.top: border.left
        border.bottom: border.left
    }

    Image {
        visible: !shadow.usesPatch
        x: -shadow.spread - shadow.reach
        y: -shadow.spread - shadow.reach + shadow.offsetY
        width: shadow.boxWidth + 2 * shadow.reach
        height: shadow.boxHeight + 2 * shadow.reach
        smooth: true
        source: !shadow.usesPatch && shadow.boxWidth > 0 && shadow.boxHeight > 0
                ? UiArt.boxShadowSource(Math.round(shadow.boxWidth), Math.round(shadow.boxHeight),
                                        shadow.boxRadius, shadow.sigma, shadow.color)
                : ""
    }
}

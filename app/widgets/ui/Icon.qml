import QtQuick
import Orvane.Core
import Orvane.Ui

// A bundled Material icon (rounded style), tinted with `color` or, when
// `gradient` holds colours, painted with that gradient from top left to
// bottom right. Icons that point along the reading direction turn over in
// right-to-left layouts.
Image {
    id: icon

    property string name
    property real size: 20
    property color color: Theme.vel.textSecondary
    property var gradient: []

    width: size
    height: size
    sourceSize: Qt.size(Math.ceil(size), Math.ceil(size))
    source: name === "" ? "" : UiArt.iconSource(name, gradient.length > 0 ? gradient : [color])
    mirror: Theme.isRtl && UiArt.mirrorsInRtl(name)
    smooth: true
}

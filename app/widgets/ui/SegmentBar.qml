import QtQuick
import Orvane.Core
import Orvane.Ui

// A bar split into coloured pieces by value. `segments` holds objects with a
// `value` and a `color`.
SegmentPainter {
    implicitHeight: 8
    radius: 8
    trackColor: Theme.vel.border
    rightToLeft: Theme.isRtl
}

import QtQuick
import Orvane.Core
import Orvane.Ui

// A bar split into coloured pieces by value. `segments` holds objects with a
// `value` and a `color`. A screen reader reads it as a progress bar: `value`
// is the share it stands for, between 0 and 1, and its user names it.
SegmentPainter {
    property real value: 0
    readonly property real minimumValue: 0
    readonly property real maximumValue: 1

    Accessible.role: Accessible.ProgressBar

    implicitHeight: 8
    radius: 8
    trackColor: Theme.vel.border
    rightToLeft: Theme.isRtl
}

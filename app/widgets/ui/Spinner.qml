import QtQuick
import Orvane.Ui

// A small busy spinner: an arc that turns for as long as it is visible.
GradientArc {
    id: spinner

    property color color: "white"

    colors: [color]
    startAngle: 0
    spanAngle: 270
    strokeWidth: 2.2
    roundCap: true

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}

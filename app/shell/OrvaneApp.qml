import QtQuick
import Orvane.Core

// The root window. It is created hidden, already sized and painted in the
// palette's background, and shown by the start-up code once centred.
Window {
    id: window

    title: "Orvane"
    width: 1280
    height: 800
    minimumWidth: 980
    minimumHeight: 640
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.vel.background
    visible: false

    // Persian lays out the whole interface, pop-ups included, right to left.
    contentItem.LayoutMirroring.enabled: I18n.isRtl
    contentItem.LayoutMirroring.childrenInherit: true

    AppShell {
        anchors.fill: parent
    }

    WindowResizeFrame {}
}

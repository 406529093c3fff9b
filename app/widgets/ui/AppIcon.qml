import QtQuick
import Orvane.Core
import Orvane.Ui

// A program's icon at `side`, with corners of 0.22 × side; without icon
// bytes, a gradient tile with the first letter of the program's name.
// `app` is an AppInfo.
Item {
    id: appIcon

    property var app
    property real side: 36

    readonly property real cornerRadius: 0.22 * side

    implicitWidth: side
    implicitHeight: side

    DecodedImage {
        id: decoded
        anchors.fill: parent
        radius: appIcon.cornerRadius
        bytes: appIcon.app && appIcon.app.icon ? appIcon.app.icon : ""
    }

    GradientRect {
        anchors.fill: parent
        visible: !decoded.valid
        radius: appIcon.cornerRadius
        colors: Theme.accentGradient

        Text {
            anchors.centerIn: parent
            text: UiRules.appIconLetter(appIcon.app ? appIcon.app.name : "")
            color: Theme.ink
            font.pixelSize: Math.round(0.45 * appIcon.side)
            font.weight: 800
        }
    }
}

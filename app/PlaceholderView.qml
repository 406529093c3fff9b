import QtQuick
import Orvane.Core

// Stands where the navigation shell will: proves the theme, the language and
// the host wiring with the system disk's name and free space.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 14

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/Orvane/assets/branding/logo_square_512.png"
            sourceSize: Qt.size(96, 96)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Orvane"
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.headlineLarge
            font.weight: Font.ExtraBold
        }
    }
}

import QtQuick
import Orvane.Core

// Stands in for a destination whose page is not part of the app yet.
Item {
    required property string titleKey

    Text {
        anchors.centerIn: parent
        text: I18n.revision, I18n.tr(parent.titleKey)
        color: Theme.vel.textFaint
        font.pixelSize: Theme.style.headlineSmall
        font.weight: Font.ExtraBold
    }
}

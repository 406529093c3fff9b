import QtQuick
import Orvane.Core
import Orvane.Ui

// The top of the sidebar: logo, product name and tagline. It is also a place
// to take hold of the window. Right to left, the sidebar stands under the
// caption buttons, so the header moves 34 pixels further down to clear them.
WindowDragArea {
    id: header

    readonly property int captionClearance: Theme.isRtl ? 34 : 0

    implicitHeight: row.implicitHeight + 22 + captionClearance + 18

    Row {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 22 + header.captionClearance
        spacing: 11

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            // Drawn at twice its size for sharp high-density screens; a picture
            // of that size decodes in a fraction of the time the large one takes.
            source: "qrc:/Orvane/assets/branding/logo_square_60.png"
            sourceSize: Qt.size(60, 60)
            smooth: true
            mipmap: true
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 41
            spacing: 1

            UiText {
                width: parent.width
                text: "Orvane"
                // Set, so that it mirrors: the Latin name stays beside the logo in Persian too.
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textPrimary
                font.pixelSize: 17
                font.weight: Font.ExtraBold
                font.letterSpacing: -0.3
            }

            UiText {
                objectName: "tagline"
                width: parent.width
                text: I18n.revision, I18n.tr("app.tagline")
                elide: Text.ElideRight
                color: Theme.vel.textFaint
                font.pixelSize: 12
            }
        }
    }
}

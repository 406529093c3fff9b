import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The product: the floating logo, the name in the accent gradient, the
// version, the tagline and what Orvane does.
GlassCard {
    id: card

    required property var about

    glow: true
    padding: 28

    ColumnLayout {
        width: parent.width
        spacing: 6

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 148
            Layout.preferredHeight: 148
            source: "qrc:/orvane/branding/logo_512.png"
            sourceSize: Qt.size(296, 296)
            smooth: true
            mipmap: true
            Accessible.ignored: true
            transform: Translate { id: bob }

            SequentialAnimation {
                running: true
                loops: Animation.Infinite
                NumberAnimation { target: bob; property: "y"; from: 0; to: -8; duration: 2800; easing.type: Easing.InOutSine }
                NumberAnimation { target: bob; property: "y"; from: -8; to: 0; duration: 2800; easing.type: Easing.InOutSine }
            }
        }

        GradientText {
            objectName: "productName"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            text: "Orvane"
            pixelSize: 46
            weight: Font.Black
            letterSpacing: -1
        }

        UiText {
            objectName: "version"
            Layout.alignment: Qt.AlignHCenter
            text: card.about.versionText
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.bodyMedium
            font.weight: Font.DemiBold
        }

        UiText {
            Layout.alignment: Qt.AlignHCenter
            text: I18n.revision, I18n.tr("app.tagline")
            color: Theme.vel.textFaint
            font.pixelSize: Theme.style.bodySmall
        }

        UiText {
            objectName: "description"
            Layout.fillWidth: true
            Layout.topMargin: 10
            horizontalAlignment: Text.AlignHCenter
            text: I18n.revision, I18n.tr("about.description")
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.bodyMedium
            lineHeight: 1.25
            wrapMode: Text.Wrap
        }
    }
}

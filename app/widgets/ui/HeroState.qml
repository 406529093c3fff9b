import QtQuick
import Orvane.Core
import Orvane.Ui

// A tool's view before its first scan, or after a scan that found nothing:
// the icon in a resting orb, a title, a body text, the action view and an
// optional footer view, centred and at most 480 wide.
Item {
    id: hero

    property string iconName
    property string title
    property string body
    property Item action: null
    property Item footer: null

    implicitWidth: 480
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(480, hero.width)
        spacing: 14
        opacity: 0
        transform: Translate { id: slide; y: 16 }

        ScanOrb {
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 200
            active: false

            Icon {
                name: hero.iconName
                size: 56
                gradient: Theme.accentGradient
            }
        }

        UiText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: hero.title
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.headlineSmall
            font.weight: 800
            wrapMode: Text.Wrap
        }

        UiText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: hero.body
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.bodyMedium
            wrapMode: Text.Wrap
        }

        Item { width: 1; height: 4 }

        ViewSlot {
            anchors.horizontalCenter: parent.horizontalCenter
            view: hero.action
        }

        ViewSlot {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            view: hero.footer
        }

        ParallelAnimation {
            running: true
            NumberAnimation { target: column; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCubic }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: 350; easing.type: Easing.OutCubic }
        }
    }
}

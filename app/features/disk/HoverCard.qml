import QtQuick
import Orvane.Core
import Orvane.Ui

// The details of the map's current tile: its colour and name, its size,
// share and file count, and its path. It never takes the pointer.
Item {
    id: card

    property color swatch
    property string name
    property string detail
    property string path

    width: 260
    implicitHeight: column.implicitHeight + 24
    height: implicitHeight

    SoftShadow {
        anchors.fill: parent
        radius: 12
        blur: 24
        offsetY: 6
        color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.35 : 0.12)
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.vel.surface
        border.width: 1
        border.color: Theme.vel.border
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 4

        Row {
            width: parent.width
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 3
                color: card.swatch
            }

            UiText {
                objectName: "cardName"
                width: parent.width - 18
                text: card.name
                horizontalAlignment: Text.AlignLeft // mirrors: a Latin name stays beside its swatch
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.bodyMedium
                font.weight: 700
                elide: Text.ElideRight
            }
        }

        UiText {
            objectName: "cardDetail"
            width: parent.width
            text: card.detail
            color: Theme.vel.textSecondary
            font.pixelSize: 12
            elide: Text.ElideRight
        }

        UiText {
            objectName: "cardPath"
            width: parent.width
            visible: card.path !== ""
            text: card.path
            color: Theme.vel.textFaint
            font.pixelSize: 11
            horizontalAlignment: Text.AlignLeft
            LayoutMirroring.enabled: false
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
}

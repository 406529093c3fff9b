import QtQuick
import Orvane.Core
import Orvane.Ui

// One destination of the sidebar: icon and label in a 40-pixel row. The
// current destination is tinted with the accent, paints its icon with the
// accent gradient and shows a pulsing dot at the row's end.
Item {
    id: item

    required property int section
    required property string labelKey
    required property string iconName

    objectName: labelKey
    readonly property bool current: NavNotifier.section === section
    readonly property bool hovered: mouse.containsMouse

    implicitHeight: 40
    implicitWidth: 200

    function choose() {
        NavNotifier.section = item.section;
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.PageTab
    Accessible.name: I18n.revision, I18n.tr(item.labelKey)
    Accessible.selected: item.current
    Accessible.onPressAction: choose()
    Keys.onSpacePressed: choose()
    Keys.onReturnPressed: choose()
    Keys.onEnterPressed: choose()

    FocusRing {
        target: item
        radius: 12
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: item.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)
             : item.hovered ? Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.04)
             : "transparent"
        border.width: 1
        border.color: item.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.28)
                                   : "transparent"

        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }

    Row {
        anchors.left: parent.left
        anchors.right: dot.left
        anchors.leftMargin: 12
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: item.iconName
            size: 20
            color: Theme.vel.textSecondary
            gradient: item.current ? Theme.accentGradient : []
        }

        Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32
            text: I18n.revision, I18n.tr(item.labelKey)
            elide: Text.ElideRight
            maximumLineCount: 1
            color: item.current ? Theme.vel.textPrimary : Theme.vel.textSecondary
            font.pixelSize: 14
            font.weight: item.current ? Font.Bold : Font.Medium
        }
    }

    // Drawn at its size in every frame, so it stays round and smooth when
    // small: 7 pixels across, pulsing from 0.6 to 1.25 times that and back,
    // 1.2 s each way.
    GradientDisc {
        id: dot
        objectName: "currentDot"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        colors: Theme.accentGradient
        visible: item.current
        diameter: item.current ? 7 * (0.6 + 0.65 * (1 - Math.cos(2 * Math.PI * Motion.ornamentTime / 2.4)) / 2)
                               : 7
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: item.choose()
    }
}

import QtQuick
import Orvane.Core
import Orvane.Ui

// A translucent rounded card. Its first child is its content: laid out in
// the card's inner box (the card less `padding`), which gives the card its
// implicit size. With a tap action the whole card is a tap target.
Item {
    id: card

    default property alias content: inner.data
    property real padding: 20
    property real radius: 22
    property var tapAction: null
    property bool glow: false
    property color fillColor: Theme.vel.cardFill
    property color borderColor: Theme.vel.border

    readonly property bool tappable: typeof tapAction === "function"
    readonly property Item contentItem: inner.children.length > 0 ? inner.children[0] : null

    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + 2 * padding
    implicitHeight: (contentItem ? contentItem.implicitHeight : 0) + 2 * padding
    activeFocusOnTab: tappable

    Accessible.role: tappable ? Accessible.Button : Accessible.Pane
    Accessible.onPressAction: if (tappable) tapAction()
    Keys.onSpacePressed: if (tappable) tapAction()
    Keys.onReturnPressed: if (tappable) tapAction()
    Keys.onEnterPressed: if (tappable) tapAction()

    // Made only while shown: a long list holds many cards.
    Loader {
        anchors.fill: parent
        active: !Theme.isDark
        sourceComponent: SoftShadow {
            radius: card.radius
            blur: 24
            offsetY: 8
            color: Qt.rgba(0, 0, 0, 0.05)
        }
    }

    Loader {
        anchors.fill: parent
        active: card.glow
        sourceComponent: SoftShadow {
            radius: card.radius
            blur: 40
            spread: -6
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.fillColor
        border.color: card.borderColor
        border.width: 1
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        visible: card.tappable && hover.hovered
        color: Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.03)
    }

    HoverHandler {
        id: hover
        enabled: card.tappable
    }

    // Below the content, so that buttons inside the card keep their own taps.
    MouseArea {
        anchors.fill: parent
        enabled: card.tappable
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapAction()
    }

    FocusRing {
        target: card
        radius: card.radius + 3
    }

    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: card.padding
        }
    }
}

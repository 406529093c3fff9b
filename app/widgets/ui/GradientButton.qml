import QtQuick
import Orvane.Core
import Orvane.Ui

// The primary action: a fully rounded button filled with a gradient. It can
// be pressed only with a press action and while not busy; busy shows a
// spinner in place of the icon.
Item {
    id: button

    property string text
    property string iconName
    property var pressAction: null
    property var gradient: Theme.accentGradient
    property bool large: false
    property bool busy: false

    readonly property bool hasAction: typeof pressAction === "function"
    readonly property bool pressable: UiRules.buttonEnabled(hasAction, busy)
    readonly property bool hovered: mouse.containsMouse
    readonly property color shadowColor: gradient.length > 0 ? gradient[0] : Theme.accent
    readonly property real iconSize: large ? 20 : 18

    implicitHeight: large ? 52 : 42
    implicitWidth: content.implicitWidth + 2 * (large ? 26 : 20)
    opacity: pressable ? 1 : 0.45
    activeFocusOnTab: pressable

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: press()
    Keys.onSpacePressed: press()
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    function press() {
        if (pressable) pressAction();
    }

    Behavior on opacity { NumberAnimation { duration: 150 } }

    // Two fixed shadows cross-fade: the resting one and the one under the
    // pointer, so the growth costs no new shadow per frame.
    SoftShadow {
        anchors.fill: parent
        radius: height / 2
        blur: 16
        offsetY: 6
        color: Qt.rgba(button.shadowColor.r, button.shadowColor.g, button.shadowColor.b, 0.22)
        opacity: button.pressable && button.hovered ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 180 } }
    }

    SoftShadow {
        anchors.fill: parent
        radius: height / 2
        blur: 28
        offsetY: 6
        color: Qt.rgba(button.shadowColor.r, button.shadowColor.g, button.shadowColor.b, 0.45)
        opacity: button.pressable && button.hovered ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 180 } }
    }

    GradientRect {
        anchors.fill: parent
        radius: height / 2
        colors: button.gradient
    }

    FocusRing {
        target: button
        radius: height / 2
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8

        Item {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.iconName !== "" || button.busy
            width: button.iconSize
            height: button.iconSize

            Icon {
                anchors.fill: parent
                visible: !button.busy
                name: button.iconName
                size: button.iconSize
                color: Theme.ink
            }

            Spinner {
                anchors.fill: parent
                anchors.margins: 2
                visible: button.busy
                color: Theme.ink
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: Theme.ink
            font.pixelSize: button.large ? 16 : 14
            font.weight: 700
            font.letterSpacing: Theme.isRtl ? 0 : -0.2 // spacing would break Persian letters apart
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.pressable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.press()
    }
}

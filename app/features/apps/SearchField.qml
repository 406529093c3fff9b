import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The search field of the uninstaller: one dense line on the card fill,
// outlined in the border colour (in accent while it has focus), with a
// search icon and the hint while empty.
T.TextField {
    id: field

    implicitWidth: 300
    implicitHeight: 38
    // The icon sits at the start of the line, on the right in Persian.
    leftPadding: Theme.isRtl ? 12 : 38
    rightPadding: Theme.isRtl ? 38 : 12
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.vel.textPrimary
    selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35)
    selectedTextColor: Theme.vel.textPrimary
    placeholderText: I18n.revision, I18n.tr("common.searchHint")
    placeholderTextColor: Theme.vel.textFaint
    font.pixelSize: 13
    selectByMouse: true

    Accessible.name: placeholderText

    background: Rectangle {
        radius: 12
        color: Theme.vel.cardFill
        border.width: 1
        border.color: field.activeFocus ? Theme.accent : Theme.vel.border

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12
            name: "search"
            size: 18
            color: Theme.vel.textFaint
        }

        // The templates draw no hint of their own.
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 38
            anchors.rightMargin: 12
            visible: field.text === "" && field.preeditText === ""
            text: field.placeholderText
            color: field.placeholderTextColor
            font: field.font
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
    }
}

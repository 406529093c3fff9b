import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// One child of the shown folder in the list: its check box (not for the
// other node), icon, name, size, share with a bar, file count and newest
// modification. A click makes it current (with Ctrl, chooses it too), a
// double click opens it. The list handles the keys.
Item {
    id: row

    required property int index
    required property int child
    required property string name
    required property string size
    required property real share
    required property string shareText
    required property string files
    required property string modified
    required property string iconName
    required property bool selected
    required property bool failed
    required property bool canSelect
    required property string accessibleName

    required property DiskPageModel disk
    property bool current: false
    property int sizeWidth: 64
    property int shareWidth: 42
    property int filesWidth: 48
    property int modifiedWidth: 72
    // Called with the row and whether Ctrl was held.
    property var pressAction: null
    property var openAction: null

    implicitHeight: 36

    Accessible.role: Accessible.ListItem
    Accessible.name: row.accessibleName
    Accessible.selected: row.current
    Accessible.checkable: row.canSelect
    Accessible.checked: row.selected
    Accessible.onToggleAction: row.disk.toggle(row.child)
    Accessible.onPressAction: row.disk.open(row.child)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14)
             : row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.07)
             : "transparent"
        border.width: row.failed ? 1 : 0
        border.color: Theme.danger
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => row.pressAction(row.index, (mouse.modifiers & Qt.ControlModifier) !== 0)
        onDoubleClicked: row.openAction(row.index)
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        spacing: 8

        CheckSquare {
            activeFocusOnTab: false
            opacity: row.canSelect ? 1 : 0
            Accessible.ignored: true // the row says whether it is chosen
            checked: row.selected
            toggleAction: row.canSelect ? () => row.disk.toggle(row.child) : null
        }

        Icon {
            name: row.iconName
            size: 18
            color: row.iconName === "folder" ? Theme.amber : Theme.vel.textSecondary
        }

        Text {
            Layout.fillWidth: true
            text: row.name
            // Set, so that it mirrors: a Latin name starts at the icon in Persian too.
            horizontalAlignment: Text.AlignLeft
            color: Theme.vel.textPrimary
            font.pixelSize: 13
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.ignored: true // the row's name
        }

        Text {
            Layout.preferredWidth: row.sizeWidth
            horizontalAlignment: Text.AlignRight
            text: row.size
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.bodySmall
            Accessible.ignored: true
        }

        Item {
            Layout.preferredWidth: row.shareWidth
            Layout.fillHeight: true
            Accessible.ignored: true

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 7
                width: parent.width * Math.min(1, row.share)
                height: 3
                radius: 1.5
                color: Theme.accent
                opacity: 0.6
            }

            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.shareText
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
                Accessible.ignored: true
            }
        }

        Text {
            Layout.preferredWidth: row.filesWidth
            horizontalAlignment: Text.AlignRight
            text: row.files
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.bodySmall
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        Text {
            Layout.preferredWidth: row.modifiedWidth
            horizontalAlignment: Text.AlignRight
            text: row.modified
            color: Theme.vel.textFaint
            font.pixelSize: Theme.style.bodySmall
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

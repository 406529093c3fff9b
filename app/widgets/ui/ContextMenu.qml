import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// A menu of actions at a point: `entries` holds objects with `text`,
// `iconName`, `action` (a function) and an optional `danger`. Arrow keys
// move, Enter or a tap runs the entry and closes the menu, Escape closes it.
T.Popup {
    id: menu

    property var entries: []

    padding: 6
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    implicitWidth: Math.max(180, column.implicitWidth + leftPadding + rightPadding)
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    onOpened: column.children[0].forceActiveFocus()

    background: Rectangle {
        radius: 12
        color: Theme.style.menuFill
        border.width: 1
        border.color: Theme.style.menuBorder
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 2

        Repeater {
            model: menu.entries

            Rectangle {
                id: entry

                required property var modelData
                required property int index

                Layout.fillWidth: true
                implicitWidth: row.implicitWidth + 24
                implicitHeight: 34
                radius: 8
                color: activeFocus || hover.hovered ? Theme.vel.border : "transparent"
                activeFocusOnTab: true

                Accessible.role: Accessible.MenuItem
                Accessible.name: modelData.text
                Accessible.onPressAction: run()
                Keys.onReturnPressed: run()
                Keys.onEnterPressed: run()
                Keys.onSpacePressed: run()
                Keys.onUpPressed: column.children[Math.max(0, index - 1)].forceActiveFocus()
                Keys.onDownPressed: column.children[Math.min(menu.entries.length - 1, index + 1)].forceActiveFocus()

                function run() {
                    menu.close();
                    modelData.action();
                }

                HoverHandler { id: hover }
                TapHandler { onTapped: entry.run() }

                RowLayout {
                    id: row
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 10

                    Icon {
                        name: entry.modelData.iconName
                        size: 16
                        color: entry.modelData.danger ? Theme.danger : Theme.vel.textSecondary
                    }

                    Text {
                        Layout.fillWidth: true
                        text: entry.modelData.text
                        color: entry.modelData.danger ? Theme.danger : Theme.vel.textPrimary
                        font.pixelSize: Theme.style.bodyMedium
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The shown folder's children as a list beside the map, sorted by the
// column header last pressed. Its current row and the map's current tile
// are one item: the map's follows the list's keys and clicks, the list
// follows the map's pointer and keys. Up and Down move, Enter opens,
// Space or a Ctrl+click chooses, Delete asks to delete what is chosen,
// Backspace goes up a level.
GlassCard {
    id: card

    required property DiskPageModel disk
    // The child whose tile is current on the map, -1 for none.
    property int mapCurrent: -1

    signal deleteRequested()

    readonly property int sizeWidth: 64
    readonly property int shareWidth: 42
    readonly property int filesWidth: 48
    readonly property int modifiedWidth: 72

    padding: 6

    DiskListModel {
        id: rows
        disk: card.disk
    }

    onMapCurrentChanged: if (mapCurrent >= 0) list.currentIndex = rows.rowOf(mapCurrent)

    // A column's width: -1 for the name, which takes what is left.
    function columnWidth(column) {
        switch (column) {
        case DiskListModel.Name: return -1;
        case DiskListModel.Size: return sizeWidth;
        case DiskListModel.Share: return shareWidth;
        case DiskListModel.Files: return filesWidth;
        default: return modifiedWidth;
        }
    }

    // Makes `row` current here and on the map.
    function highlightRow(row) {
        if (row < 0 || row >= list.count) return;
        list.currentIndex = row;
        card.disk.highlight(rows.childAt(row));
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        RowLayout {
            objectName: "listHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            spacing: 8

            Repeater {
                model: [DiskListModel.Name, DiskListModel.Size, DiskListModel.Share, DiskListModel.Files,
                        DiskListModel.Modified]

                Item {
                    id: header

                    required property int modelData
                    readonly property int column: modelData
                    readonly property int fixedWidth: card.columnWidth(column)
                    readonly property bool sorted: rows.sortColumn === column
                        || (rows.sortColumn === DiskListModel.Share && column === DiskListModel.Size)
                        || (rows.sortColumn === DiskListModel.Size && column === DiskListModel.Share)

                    objectName: "header_" + column
                    Layout.fillWidth: fixedWidth < 0
                    Layout.preferredWidth: fixedWidth < 0 ? 80 : fixedWidth
                    implicitHeight: 30
                    activeFocusOnTab: true

                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: (I18n.revision, rows.sortColumn, rows.descending, rows.headerName(header.column))
                    Accessible.onPressAction: rows.sortBy(header.column)
                    Keys.onSpacePressed: rows.sortBy(header.column)
                    Keys.onReturnPressed: rows.sortBy(header.column)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rows.sortBy(header.column)
                    }

                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.left: header.fixedWidth < 0 ? parent.left : undefined
                        anchors.right: header.fixedWidth < 0 ? undefined : parent.right
                        spacing: 2

                        Text {
                            text: I18n.revision, rows.headerText(header.column)
                            color: header.sorted ? Theme.vel.textPrimary : Theme.vel.textFaint
                            font.pixelSize: Theme.style.bodySmall
                            font.weight: header.sorted ? Font.DemiBold : Font.Normal
                            Accessible.ignored: true // the header's name
                        }

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: header.sorted
                            name: "expand_more"
                            size: 14
                            color: Theme.vel.textSecondary
                            rotation: rows.descending ? 0 : 180
                        }
                    }

                    FocusRing {
                        target: header
                        radius: 6
                    }
                }
            }
        }

        // The list and its focus ring, side by side.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "diskListView"
                anchors.fill: parent
                clip: true
                model: rows
                currentIndex: -1
                activeFocusOnTab: true
                keyNavigationEnabled: false
                // Rows made at once, never ahead of time: a new folder resets
                // the rows, and a row still being made for the last one
                // would be out of range.
                cacheBuffer: 0
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0

                Accessible.role: Accessible.List
                Accessible.name: (I18n.revision, I18n.tr("disk.listName", { folder: card.disk.shownPath }))

                Keys.onUpPressed: card.highlightRow(Math.max(0, list.currentIndex - 1))
                Keys.onDownPressed: card.highlightRow(Math.min(list.count - 1, list.currentIndex + 1))
                Keys.onReturnPressed: if (list.currentIndex >= 0) card.disk.open(rows.childAt(list.currentIndex))
                Keys.onEnterPressed: if (list.currentIndex >= 0) card.disk.open(rows.childAt(list.currentIndex))
                Keys.onSpacePressed: if (list.currentIndex >= 0) card.disk.toggle(rows.childAt(list.currentIndex))
                Keys.onDeletePressed: card.deleteRequested()
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace) {
                        card.disk.up();
                        event.accepted = true;
                    }
                }
                onActiveFocusChanged: if (activeFocus && currentIndex < 0) card.highlightRow(0)
                onCountChanged: currentIndex = -1

                T.ScrollBar.vertical: UiScrollBar {}

                delegate: DiskListRow {
                    width: ListView.view.width
                    current: ListView.isCurrentItem
                    sizeWidth: card.sizeWidth
                    shareWidth: card.shareWidth
                    filesWidth: card.filesWidth
                    modifiedWidth: card.modifiedWidth
                    disk: card.disk
                    pressAction: (row, control) => {
                        list.forceActiveFocus();
                        card.highlightRow(row);
                        if (control) card.disk.toggle(rows.childAt(row));
                    }
                    openAction: row => card.disk.open(rows.childAt(row))
                }
            }

            FocusRing {
                target: list
                inset: 1
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Junk
import Orvane.Ui

// One category of found junk: its check box, icon, name and hint, size and
// item count, and, while expanded, the list of its items. A tap on the head
// (or Space or Enter on it) opens or closes the card. The check box takes
// the keyboard focus before the head, as it comes first on screen.
GlassCard {
    id: tile

    required property JunkPageModel junk
    required property int index
    required property string categoryId
    required property double size
    required property int itemCount
    required property int selectedCount
    required property FileItemModel items
    required property bool needsAdmin
    property bool expanded: false

    readonly property string name: (I18n.revision, junk.categoryName(categoryId))
    // A category only an administrator can clean says so in place of its hint.
    readonly property string hint: (I18n.revision, needsAdmin ? I18n.trPlatform("junk.needsAdmin")
                                                              : junk.categoryHint(categoryId))
    readonly property string sizeText: (I18n.revision, Fmt.fmtBytes(size))
    readonly property string countText: (I18n.revision, junk.itemsText(itemCount))
    readonly property color tint: Theme.categoryColor(index)

    signal headTapped()

    objectName: "category_" + categoryId
    radius: 18
    padding: 0
    borderColor: expanded ? Qt.rgba(tint.r, tint.g, tint.b, 0.4) : Theme.vel.border
    opacity: 0
    transform: Translate { id: slide; y: 14 }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 40 * Math.max(0, tile.index) }
        ParallelAnimation {
            NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: 72

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 14

                CategoryCheckBox {
                    objectName: "categoryCheck"
                    checkState: tile.junk.checkState(tile.selectedCount, tile.itemCount)
                    accessibleName: tile.name
                    toggleAction: () => tile.junk.toggleCategory(tile.categoryId)
                }

                Rectangle {
                    width: 40
                    height: 40
                    radius: 12
                    color: Qt.rgba(tile.tint.r, tile.tint.g, tile.tint.b, 0.15)

                    Icon {
                        anchors.centerIn: parent
                        name: tile.junk.categoryIcon(tile.categoryId)
                        size: 20
                        color: tile.tint
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        Layout.fillWidth: true
                        text: tile.name
                        color: Theme.vel.textPrimary
                        font.pixelSize: 14
                        font.weight: 700
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    Text {
                        objectName: "hint"
                        Layout.fillWidth: true
                        text: tile.hint
                        color: tile.needsAdmin ? Theme.amber : Theme.vel.textFaint
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                ColumnLayout {
                    spacing: 2

                    Text {
                        Layout.alignment: Qt.AlignRight
                        text: tile.sizeText
                        color: Theme.vel.textPrimary
                        font.pixelSize: 15
                        font.weight: 800
                    }

                    FractionalText {
                        Layout.alignment: Qt.AlignRight
                        text: tile.countText
                        color: Theme.vel.textFaint
                        pixelSize: 11.5
                    }
                }

                Icon {
                    name: "expand_more"
                    size: 22
                    rotation: tile.expanded ? 180 : 0

                    Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
            }

            // After the row in the focus chain, under it on screen (the
            // check box keeps its own taps).
            Item {
                id: head
                objectName: "head"
                anchors.fill: parent
                z: -1
                activeFocusOnTab: true

                Accessible.role: Accessible.Button
                Accessible.name: (I18n.revision, UiRules.spokenName([tile.name, tile.sizeText, tile.countText]))
                Accessible.description: tile.hint
                Accessible.onPressAction: tile.headTapped()
                Keys.onSpacePressed: tile.headTapped()
                Keys.onReturnPressed: tile.headTapped()
                Keys.onEnterPressed: tile.headTapped()

                FocusRing { target: head; radius: 16; inset: 3 }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: tile.headTapped()
                }
            }
        }

        Item {
            id: drawer
            objectName: "drawer"
            width: parent.width
            height: tile.expanded ? Math.min(420, list.contentHeight + 12) + 1 : 0
            clip: true
            visible: height > 0

            Behavior on height { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.vel.border
            }

            ListView {
                id: list
                objectName: "items"
                anchors.fill: parent
                anchors.topMargin: 7
                anchors.bottomMargin: 6
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: drawer.visible ? tile.items : null

                T.ScrollBar.vertical: UiScrollBar {}

                delegate: FileRow {
                    required property int index
                    required item
                    required selected
                    required property string path

                    width: ListView.view.width
                    dense: true
                    subtitle: (I18n.revision, tile.junk.itemSubtitle(path))
                    toggleAction: () => tile.junk.toggle(path)
                    revealAction: tile.junk.canReveal(path) ? () => tile.junk.reveal(path) : null
                    keepAction: tile.junk.canReveal(path) ? () => tile.junk.alwaysKeep(path) : null
                    onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                }
            }
        }
    }
}

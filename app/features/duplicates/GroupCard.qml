import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// One group of identical files: how many copies, the size of one, what the
// extra copies waste, the start of the content hash, and a row per file.
GlassCard {
    id: card

    required property DuplicatesPageModel dupes
    required property int index
    required property double size
    required property double wasted
    required property string hash
    required property int fileCount
    required property FileItemModel files
    property bool entering: false

    readonly property string copiesText: (I18n.revision, dupes.copiesText(fileCount))
    readonly property string sizeText: (I18n.revision, Fmt.fmtBytes(size))

    signal rowFocused(Item row)

    objectName: "group_" + hash
    radius: 18
    padding: 12

    Component.onCompleted: if (entering) fadeIn.start()

    SequentialAnimation {
        id: fadeIn
        PropertyAction { target: card; property: "opacity"; value: 0 }
        PropertyAction { target: slide; property: "y"; value: 12 }
        PauseAnimation { duration: 30 * (Math.max(0, card.index) % 20) }
        ParallelAnimation {
            NumberAnimation { target: card; property: "opacity"; to: 1; duration: 220; easing.type: Easing.OutCubic }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: 220; easing.type: Easing.OutCubic }
        }
    }

    transform: Translate { id: slide }

    Column {
        width: parent.width
        spacing: 4

        RowLayout {
            width: parent.width
            height: 30
            spacing: 10

            Rectangle {
                Layout.leftMargin: 8
                implicitWidth: badge.implicitWidth + 16
                implicitHeight: 22
                radius: 8
                color: Qt.rgba(Theme.violet.r, Theme.violet.g, Theme.violet.b, 0.16)

                FractionalText {
                    id: badge
                    anchors.centerIn: parent
                    text: card.copiesText
                    color: Theme.violet
                    pixelSize: 11.5
                    weight: 700
                }
            }

            // The wasted bytes carry their separator: no gap before it.
            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                UiText {
                    text: card.sizeText
                    color: Theme.vel.textPrimary
                    font.pixelSize: 13
                    font.weight: 700
                }

                UiText {
                    Layout.fillWidth: true
                    text: I18n.revision, card.dupes.wastedText(card.wasted)
                    color: Theme.vel.textFaint
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }

            UiText {
                objectName: "hash"
                Layout.rightMargin: 8
                text: card.dupes.shortHash(card.hash)
                color: Theme.vel.textFaint
                font.pixelSize: 11
                font.family: card.dupes.hashFamily
            }
        }

        Repeater {
            model: card.files

            FileRow {
                id: fileRow

                required property int index
                required item
                required selected
                required property string path

                width: parent.width
                dense: true
                toggleAction: () => card.dupes.toggle(path)
                revealAction: () => card.dupes.reveal(path)
                keepAction: () => card.dupes.alwaysKeep(path)
                onActiveFocusChanged: if (activeFocus) card.rowFocused(fileRow)
            }
        }
    }
}

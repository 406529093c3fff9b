import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.History
import Orvane.Ui

// One run of the history: the tool that asked and when, its items, size and
// how many of them the Recycle Bin still holds; "Restore" puts those back,
// the export button writes the run as CSV. A tap on the head (or Space or
// Enter on it) opens the run into its items, with what became of each.
Item {
    id: card

    required property HistoryViewModel historyModel
    required property int index
    required property string run
    required property double time
    required property string tool
    required property double items
    required property double bytes
    required property double restorable
    property bool open: false

    readonly property string toolText: (I18n.revision, historyModel.toolName(tool))
    readonly property string whenText: (I18n.revision, historyModel.runTime(time))
    readonly property string summaryText: (I18n.revision, historyModel.runSummary(items, bytes, restorable))

    objectName: "run_" + run
    implicitHeight: head.height + drawer.height

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: card.open || hover.hovered
               ? Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.03)
               : "transparent"
        border.width: 1
        border.color: card.open ? Theme.vel.border : "transparent"
    }

    HoverHandler { id: hover }

    Item {
        id: head
        width: parent.width
        height: 64

        // Under the row on screen, before its buttons in the focus chain.
        Item {
            id: headTarget
            objectName: "runHead"
            anchors.fill: parent
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: card.historyModel.runAccessibleName(card.tool, card.time, card.items, card.bytes,
                                                                 card.restorable)
            Accessible.description: I18n.revision, I18n.tr(card.open ? "history.collapse" : "history.expand")
            Accessible.onPressAction: HistoryNotifier.open(card.run)
            Keys.onSpacePressed: HistoryNotifier.open(card.run)
            Keys.onReturnPressed: HistoryNotifier.open(card.run)
            Keys.onEnterPressed: HistoryNotifier.open(card.run)

            FocusRing { target: headTarget; radius: 14; inset: 1 }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: HistoryNotifier.open(card.run)
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            Rectangle {
                width: 36
                height: 36
                radius: 11
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)

                Icon {
                    anchors.centerIn: parent
                    name: card.historyModel.toolIcon(card.tool)
                    size: 18
                    color: Theme.accent
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                Text {
                    objectName: "runTitle"
                    Layout.fillWidth: true
                    text: card.toolText + (I18n.revision, Fmt.listSeparator()) + card.whenText
                    color: Theme.vel.textPrimary
                    font.pixelSize: 14
                    font.weight: 700
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }

                FractionalText {
                    objectName: "runSummary"
                    Layout.fillWidth: true
                    text: card.summaryText
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textFaint
                    pixelSize: 12.5
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            GhostButton {
                objectName: "restoreRun"
                visible: card.restorable > 0
                compact: true
                iconName: "restore_from_trash"
                text: I18n.revision, I18n.tr("history.restoreRun")
                tapAction: HistoryNotifier.busy ? null : () => card.historyModel.restoreRun(card.run)
            }

            IconGhostButton {
                objectName: "exportRun"
                iconName: "download"
                side: 32
                tooltip: I18n.revision, I18n.tr("history.export")
                tapAction: HistoryNotifier.busy ? null : () => card.historyModel.exportRun(card.run)
            }

            Icon {
                name: "expand_more"
                size: 22
                rotation: card.open ? 180 : 0

                Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
            }
        }
    }

    Item {
        id: drawer
        objectName: "runDrawer"
        anchors.top: head.bottom
        width: parent.width
        height: card.open ? Math.min(300, Math.max(list.contentHeight, 40) + 12) : 0
        clip: true
        visible: height > 0

        Behavior on height { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            height: 1
            color: Theme.vel.border
        }

        ListView {
            id: list
            objectName: "runItems"
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: card.open ? HistoryNotifier.openItems : null
            Accessible.role: Accessible.List
            Accessible.name: card.toolText

            T.ScrollBar.vertical: UiScrollBar {}

            delegate: HistoryItemRow {
                x: Theme.isRtl ? 10 : 0
                width: ListView.view.width - 10
                historyModel: card.historyModel
                runId: card.run
                onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
            }
        }

        Spinner {
            anchors.centerIn: parent
            width: 20
            height: 20
            color: Theme.accent
            visible: card.open && HistoryNotifier.openLoading
        }
    }
}

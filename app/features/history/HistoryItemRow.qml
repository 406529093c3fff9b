import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.History
import Orvane.Ui

// One item of an open run: what became of it, its path and size, and, while
// the Recycle Bin still holds it, a button that puts it back.
Item {
    id: row

    required property HistoryViewModel historyModel
    required property string runId
    required property int index
    required property string path
    required property double bytes
    required property string outcome
    required property string reason
    required property bool restorable

    readonly property string outcomeText: (I18n.revision, historyModel.outcomeText(outcome, reason, restorable))
    readonly property string tone: historyModel.outcomeTone(outcome, restorable)
    readonly property color toneColor: tone === "good" ? Theme.accent : tone === "bad" ? Theme.danger
                                                                                     : Theme.vel.textFaint
    readonly property string sizeText: (I18n.revision, Fmt.fmtBytes(bytes))
    readonly property string pathText: (I18n.revision, UiRules.fileRowSubtitle(historyModel.itemSubtitle(path), path))

    objectName: "item_" + index
    implicitHeight: 48
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: pathText + ", " + sizeText
    Accessible.description: outcomeText

    FocusRing { target: row; radius: 10; inset: 1 }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 10

        Icon {
            name: row.historyModel.outcomeIcon(row.outcome, row.restorable)
            size: 18
            color: row.toneColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                objectName: "itemPath"
                Layout.fillWidth: true
                // As a file row's second line shows a path: left to right
                // whatever the language, starting at the icon.
                text: row.pathText
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textPrimary
                font.pixelSize: 13
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }

            FractionalText {
                objectName: "itemOutcome"
                Layout.fillWidth: true
                text: row.outcomeText
                horizontalAlignment: Text.AlignLeft
                color: row.tone === "bad" ? Theme.danger : Theme.vel.textSecondary
                pixelSize: 11.5
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Text {
            text: row.sizeText
            color: Theme.vel.textPrimary
            font.pixelSize: 13
            font.weight: 700
        }

        GhostButton {
            objectName: "restoreItem"
            visible: row.restorable
            compact: true
            text: I18n.revision, I18n.tr("history.restoreItem")
            tapAction: HistoryNotifier.busy ? null : () => row.historyModel.restoreItem(row.runId, row.path)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// Asks to confirm a deletion of `count` items of `bytes`, to the Recycle Bin
// or for good; `title` and `body`, when given, replace the default texts.
// `also` lists what else the deletion takes, under `alsoTitle`: every entry
// is reachable, the list scrolls with its bar in sight when it is long.
DialogFrame {
    id: dialog

    property double bytes: 0
    property double count: 0
    property bool toTrash: false
    property var titleText: null
    property var body: null
    property string alsoTitle
    property var also: []

    title: I18n.revision, UiRules.deleteConfirmTitle(count, titleText)
    bodyText: I18n.revision, UiRules.deleteConfirmBody(bytes, toTrash, body)
    showDetails: also.length > 0

    details: [
        UiText {
            Layout.fillWidth: true
            text: dialog.alsoTitle
            color: Theme.style.dialogTitle
            font.pixelSize: Theme.style.bodyMedium
            font.weight: 700
            wrapMode: Text.Wrap
        },
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.min(alsoList.contentHeight, 5.5 * alsoList.rowHeight) + 12
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Theme.vel.border

            ListView {
                id: alsoList
                objectName: "alsoList"
                readonly property real rowHeight: 24

                anchors.fill: parent
                anchors.margins: 6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.also

                T.ScrollBar.vertical: UiScrollBar {}

                delegate: UiText {
                    required property string modelData
                    width: ListView.view.width - 12
                    height: alsoList.rowHeight
                    leftPadding: 6
                    text: modelData
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.style.dialogContent
                    font.pixelSize: Theme.style.bodyMedium
                    elide: Text.ElideRight
                }
            }
        }
    ]

    GhostButton {
        objectName: "cancelButton"
        text: I18n.revision, I18n.tr("common.cancel")
        tapAction: () => dialog.closeWith(false)
    }

    GradientButton {
        objectName: "deleteButton"
        text: I18n.revision, I18n.tr("common.delete")
        iconName: "delete_outline"
        gradient: Theme.redGradient
        pressAction: () => dialog.closeWith(true)
    }
}

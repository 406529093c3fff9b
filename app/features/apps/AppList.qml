import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Apps
import Orvane.Ui

// The programs in a card and, while one is open, its side panel of 360 px
// at the card's end; the card's width follows the panel in and out over
// 240 ms. A new program opened is a new panel.
Item {
    id: body

    required property UninstallerPageModel apps
    // The open program's panel, or null.
    readonly property Item panel: panels.count > 0 ? panels.itemAt(0) : null

    signal uninstalled(var outcome)

    GlassCard {
        id: card
        objectName: "listCard"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: slot.left
        anchors.rightMargin: slot.width > 0 ? 16 * slot.width / 360 : 0
        padding: 8
        radius: 18

        Item {
            anchors.fill: parent

            ListView {
                id: list
                objectName: "appList"
                anchors.fill: parent
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: body.apps.apps

                T.ScrollBar.vertical: GutterScrollBar { beside: card }

                delegate: AppRow {
                    width: ListView.view.width
                    selected: body.apps.selectedKey !== "" && body.apps.isSelected(path, bundleId)
                    detail: (I18n.revision, body.apps.rowDetail(version, publisher, bundleId))
                    tapAction: () => body.apps.tap(app)
                    onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                }
            }

            UiText {
                objectName: "nothingFound"
                anchors.centerIn: parent
                visible: body.apps.apps.count === 0
                text: I18n.revision, I18n.tr("common.nothingFound")
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodyMedium
            }
        }
    }

    Item {
        id: slot
        objectName: "panelSlot"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: body.apps.hasSelection ? 360 : 0
        clip: true

        Behavior on width { NumberAnimation { duration: 240; easing.type: Easing.OutCubic } }

        Repeater {
            id: panels
            model: body.apps.selectedKey === "" ? [] : [body.apps.selectedKey]

            AppDetail {
                objectName: "appDetail"
                width: 360
                height: slot.height
                app: body.apps.selected
                closeAction: () => body.apps.closePanel()
                onUninstalled: outcome => body.uninstalled(outcome)
            }
        }
    }
}

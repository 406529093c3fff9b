import QtQuick
import Orvane.Core
import Orvane.Ui

// The view of a running scan: a turning orb with the bytes and items found so
// far (or a given headline), the title, the path being read, and an optional
// stop button. `progress` is a ScanProgress or null.
Item {
    id: view

    property string title
    property var progress: null
    property var stopAction: null
    property var headline: null

    readonly property bool hasProgress: progress !== null && progress !== undefined
    // The centre texts stay inside the orb's inner ring (radius 0.55 of the
    // orb's), with room for the ring's arc: a long size in Persian steps down
    // in size rather than run into it.
    readonly property real centreWidth: 2 * 0.55 * orb.r - 22

    implicitWidth: 520
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        NumberAnimation on opacity { from: 0; to: 1; duration: 300; running: true }

        ScanOrb {
            id: orb
            anchors.horizontalCenter: parent.horizontalCenter
            diameter: 220
            active: true
            // A running task whose end is unknown: a progress bar without a
            // value, named by what it has found so far.
            Accessible.role: Accessible.ProgressBar
            Accessible.name: UiRules.spokenName([view.title, headline.text, itemCount.visible ? itemCount.text : ""])

            Column {
                spacing: 2

                Text {
                    id: headline
                    objectName: "headline"
                    width: view.centreWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: I18n.revision, UiRules.scanHeadline(view.headline, view.hasProgress,
                                                              view.hasProgress ? view.progress.bytes : 0)
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.headlineSmall
                    font.weight: 800
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.style.bodySmall
                    elide: Text.ElideRight
                }

                Text {
                    id: itemCount
                    objectName: "itemCount"
                    width: view.centreWidth
                    horizontalAlignment: Text.AlignHCenter
                    visible: view.hasProgress
                    text: I18n.revision, view.hasProgress ? UiRules.scanItemsText(view.progress.count) : ""
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodySmall
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.style.bodySmall - 2
                    elide: Text.ElideRight
                }
            }
        }

        UiText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.title
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.titleMedium
            font.weight: 600
        }

        UiText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 520
            horizontalAlignment: Text.AlignHCenter
            text: I18n.revision, UiRules.scanPathLine(view.hasProgress,
                                                      view.hasProgress ? view.progress.path : "")
            color: Theme.vel.textFaint
            font.pixelSize: Theme.style.bodySmall
            elide: Text.ElideRight
        }

        GhostButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: typeof view.stopAction === "function"
            text: I18n.revision, I18n.tr("common.stop")
            iconName: "stop"
            tapAction: view.stopAction
        }
    }
}

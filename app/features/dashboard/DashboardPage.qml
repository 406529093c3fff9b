import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The first screen: a greeting, the smart clean card, the storage, memory and
// system cards (in one row from 900 px, stacked below), and shortcuts to four
// tools. It only reads state; it changes nothing but the destination and the
// start of a junk scan.
Item {
    id: page

    readonly property real contentWidth: scroll.width - 2 * 28

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    DashboardModel { id: dashboard }

    Flickable {
        id: scroll
        objectName: "dashboardScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: UiScrollBar {}

        ColumnLayout {
            id: column
            x: 28
            y: 24
            width: page.contentWidth
            spacing: 18

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    objectName: "greeting"
                    Layout.fillWidth: true
                    text: dashboard.greeting
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.headlineLarge
                    font.weight: 800
                    font.letterSpacing: -0.5
                    elide: Text.ElideRight
                }

                Text {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    text: dashboard.subtitle
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodyMedium
                    elide: Text.ElideRight
                }
            }

            SmartCleanHero {
                objectName: "smartCleanCard"
                Layout.fillWidth: true
                dashboard: dashboard
            }

            GridLayout {
                id: machine
                objectName: "machineCards"

                readonly property bool inRow: dashboard.machineCardsInRow(width)
                readonly property real unit: (width - 2 * columnSpacing) / 13

                Layout.fillWidth: true
                columns: inRow ? 3 : 1
                columnSpacing: 18
                rowSpacing: 18

                StorageCard {
                    objectName: "storageCard"
                    Layout.preferredWidth: machine.inRow ? 5 * machine.unit : machine.width
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboard
                }

                MemoryCard {
                    objectName: "memoryCard"
                    Layout.preferredWidth: machine.inRow ? 4 * machine.unit : machine.width
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboard
                }

                SystemCard {
                    objectName: "systemCard"
                    Layout.preferredWidth: machine.inRow ? 4 * machine.unit : machine.width
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboard
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: I18n.revision, I18n.tr("dashboard.quickActions")
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.titleLarge - 2
                font.weight: 700
            }

            QuickActions {
                objectName: "quickActions"
                Layout.fillWidth: true
                dashboard: dashboard
            }
        }
    }
}

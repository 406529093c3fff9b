import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Dashboard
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

    DashboardModel { id: dashboardModel }

    FocusScroll {
        flickable: scroll
    }

    Flickable {
        id: scroll
        objectName: "dashboardScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24 + Theme.style.pageFootMargin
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

                UiText {
                    objectName: "greeting"
                    Accessible.role: Accessible.Heading
                    Layout.fillWidth: true
                    text: dashboardModel.greeting
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.headlineLarge
                    font.weight: 800
                    font.letterSpacing: Theme.isRtl ? 0 : -0.5 // spacing would break Persian letters apart
                    elide: Text.ElideRight
                }

                UiText {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    text: dashboardModel.subtitle
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodyMedium
                    elide: Text.ElideRight
                }
            }

            SmartCleanHero {
                objectName: "smartCleanCard"
                Layout.fillWidth: true
                dashboard: dashboardModel
            }

            GridLayout {
                id: machine
                objectName: "machineCards"

                // From the page's width, never the grid's own: the cards'
                // widths make the grid's width.
                readonly property bool inRow: dashboardModel.machineCardsInRow(page.contentWidth)
                readonly property real unit: (page.contentWidth - 2 * columnSpacing) / 13

                Layout.fillWidth: true
                columns: inRow ? 3 : 1
                columnSpacing: 18
                rowSpacing: 18

                StorageCard {
                    objectName: "storageCard"
                    Layout.preferredWidth: machine.inRow ? 5 * machine.unit : page.contentWidth
                    Layout.fillWidth: !machine.inRow
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboardModel
                }

                MemoryCard {
                    objectName: "memoryCard"
                    Layout.preferredWidth: machine.inRow ? 4 * machine.unit : page.contentWidth
                    Layout.fillWidth: !machine.inRow
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboardModel
                }

                SystemCard {
                    objectName: "systemCard"
                    Layout.preferredWidth: machine.inRow ? 4 * machine.unit : page.contentWidth
                    Layout.fillWidth: !machine.inRow
                    Layout.fillHeight: machine.inRow
                    dashboard: dashboardModel
                }
            }

            UiText {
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
                availableWidth: page.contentWidth
                dashboard: dashboardModel
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Optimize
import Orvane.Ui

// The programs that start with the session: the title and hint with a
// reload button, then the list, a spinner while it first loads, the failure
// of that load in red, or the note that nothing starts by itself.
GlassCard {
    id: panel

    required property OptimizerPageModel optimizer

    objectName: "startupPanel"
    padding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            Layout.bottomMargin: 14
            spacing: 12

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                UiText {
                    Layout.fillWidth: true
                    text: I18n.revision, I18n.tr("optimize.startup")
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.titleMedium
                    font.weight: 700
                }

                UiText {
                    Layout.fillWidth: true
                    text: I18n.revision, I18n.trPlatform("optimize.startupHintWin")
                    color: Theme.vel.textFaint
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                }
            }

            IconGhostButton {
                objectName: "reloadButton"
                Layout.alignment: Qt.AlignTop
                iconName: "refresh"
                tooltip: I18n.revision, I18n.tr("common.rescan")
                tapAction: () => StartupNotifier.refresh()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.vel.border
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "startupSpinner"
                anchors.centerIn: parent
                visible: StartupNotifier.loading
                width: 22
                height: 22
                color: Theme.accent
            }

            UiText {
                objectName: "startupError"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 40)
                visible: StartupNotifier.error !== ""
                text: StartupNotifier.error
                color: Theme.danger
                font.pixelSize: Theme.style.bodySmall
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            UiText {
                objectName: "noStartup"
                anchors.centerIn: parent
                visible: StartupNotifier.hasValue && list.count === 0
                text: I18n.revision, I18n.tr("optimize.noStartup")
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodyMedium
            }

            ListView {
                id: list
                objectName: "startupList"
                anchors.fill: parent
                anchors.margins: 8
                visible: StartupNotifier.hasValue
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: StartupNotifier.items

                T.ScrollBar.vertical: UiScrollBar {}

                delegate: StartupRow {
                    width: ListView.view.width
                    optimizer: panel.optimizer
                    onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                }
            }
        }
    }
}

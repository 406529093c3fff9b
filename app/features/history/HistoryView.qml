import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.History
import Orvane.Ui

// The deletion history: every run, newest first, each opened into its items
// with what became of them. A run, or one item, still in the Recycle Bin is
// put back from here, and a run is written out as CSV into a folder the user
// chooses. It reads the history again whenever it opens; `backAction` (the
// back button, or Escape) leaves it.
FocusScope {
    id: view

    property var backAction: null

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    // The view takes the keyboard, so that Escape leaves it and Tab enters it.
    Component.onCompleted: {
        HistoryNotifier.reload();
        view.forceActiveFocus();
    }
    Keys.onEscapePressed: backButton.press()

    HistoryViewModel {
        id: viewModel
        onToast: (message, error) => Ui.showToast(view, message, error)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            IconGhostButton {
                id: backButton
                objectName: "historyBack"
                Layout.alignment: Qt.AlignTop
                iconName: Theme.isRtl ? "arrow_forward" : "arrow_back"
                side: 38
                tooltip: I18n.revision, I18n.tr("history.back")
                tapAction: view.backAction
            }

            SectionHeader {
                Layout.fillWidth: true
                title: I18n.revision, I18n.tr("history.title")
                subtitle: I18n.revision, I18n.trPlatform("history.subtitle")
                trailing: GhostButton {
                    objectName: "historyRefresh"
                    compact: true
                    iconName: "refresh"
                    text: I18n.revision, I18n.tr("history.refresh")
                    tapAction: HistoryNotifier.loading ? null : () => HistoryNotifier.reload()
                }
            }
        }

        GlassCard {
            objectName: "historyCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 8
            radius: 18

            Item {
                anchors.fill: parent

                ListView {
                    id: runs
                    objectName: "historyRuns"
                    anchors.fill: parent
                    clip: true
                    spacing: 4
                    boundsBehavior: Flickable.StopAtBounds
                    model: HistoryNotifier.runs
                    Accessible.role: Accessible.List
                    Accessible.name: I18n.revision, I18n.tr("history.title")

                    T.ScrollBar.vertical: UiScrollBar {}

                    // Room for the scroll bar beside the cards, on their
                    // left in Persian.
                    delegate: HistoryRunCard {
                        x: Theme.isRtl ? 10 : 0
                        width: ListView.view.width - 10
                        historyModel: viewModel
                        open: HistoryNotifier.openRun === run
                        onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                    }
                }

                Spinner {
                    objectName: "historyLoading"
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    color: Theme.accent
                    visible: !HistoryNotifier.loaded && HistoryNotifier.loading
                }

                ColumnLayout {
                    objectName: "historyEmpty"
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 40, 420)
                    visible: HistoryNotifier.loaded && runs.count === 0
                    spacing: 8

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "history"
                        size: 40
                        gradient: Theme.accentGradient
                    }

                    UiText {
                        Layout.fillWidth: true
                        text: I18n.revision, I18n.tr("history.empty")
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.vel.textPrimary
                        font.pixelSize: Theme.style.titleMedium
                        font.weight: 700
                        wrapMode: Text.Wrap
                    }

                    UiText {
                        Layout.fillWidth: true
                        text: I18n.revision, I18n.tr("history.emptyHint")
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.vel.textSecondary
                        font.pixelSize: Theme.style.bodyMedium
                        wrapMode: Text.Wrap
                    }
                }

                UiText {
                    objectName: "historyError"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    visible: !HistoryNotifier.loaded && !HistoryNotifier.loading && HistoryNotifier.error !== ""
                    text: I18n.revision, I18n.tr("history.loadFailed") + ": " + HistoryNotifier.error
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.danger
                    font.pixelSize: Theme.style.bodyMedium
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}

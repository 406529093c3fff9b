import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.ScanPage
import Orvane.Ui

// The frame of a scan tool's page (junk, large files, duplicates): the title
// row, with a rescan button while there are results, the page's own header
// rows and the report of the last deletion until it is closed; the body the
// model names; the selection bar and the deletion it starts. A page gives
// its model, texts, header rows, invitation and results, and may change the
// selection bar's label, select-all action and progress.
Item {
    id: page

    required property ScanPageModel model
    property string title
    property string scanningTitle
    property Item headerRows: null
    property Component invitation
    property Component results
    property bool bannerVisible: true

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    // The selection bar's action: refused when the model says so, else
    // confirmed when the settings ask for it, then the deletion, whose
    // outcome arrives through `cleaned` while the page is shown.
    function deleteSelected() {
        const refusal = page.model.deletionRefusal();
        if (refusal !== "") {
            Ui.showToast(page, refusal, true);
            return;
        }
        const toTrash = SettingsNotifier.toTrash;
        const go = () => {
            page.bannerVisible = true;
            page.model.deleteSelected(toTrash);
        };
        if (!SettingsNotifier.confirmDeletes) {
            go();
            return;
        }
        Ui.confirmDelete(page, page.model.selectedBytes, page.model.selectedCount, toTrash).then(confirmed => {
            if (confirmed) go();
        });
    }

    Connections {
        target: page.model

        function onCleaned(result) {
            if (result.toast !== "") Ui.showToast(page, result.toast);
            Ui.showTrashWarning(page, result);
        }

        function onUndone(result) {
            if (result.toast !== "") Ui.showToast(page, result.toast, result.error);
        }

        function onAlwaysKept(message) {
            Ui.showToast(page, message);
        }
    }

    Announcer {
        message: I18n.revision, UiRules.taskAnnouncement(page.model.taskStage, page.model.taskDetail)
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: ColumnLayout {
            id: header

            readonly property Item rescanButton: GhostButton {
                objectName: "rescanButton"
                compact: true
                iconName: "refresh"
                text: I18n.revision, I18n.tr("common.rescan")
                tapAction: () => page.model.scan()
            }

            spacing: 14

            SectionHeader {
                Layout.fillWidth: true
                title: page.title
                subtitle: page.model.subtitle
                trailing: page.model.hasResults ? header.rescanButton : null
            }

            ViewSlot {
                Layout.fillWidth: true
                view: page.headerRows
                fill: true
            }

            Loader {
                objectName: "resultBannerSlot"
                Layout.fillWidth: true
                active: page.model.bannerShown(page.model.lastFreed, page.model.lastFailed,
                                               page.bannerVisible)
                visible: active

                sourceComponent: ResultBanner {
                    objectName: "resultBanner"
                    freed: page.model.lastFreed
                    failed: page.model.lastFailed
                    detail: page.model.bannerDetail
                    headline: page.model.bannerHeadline
                    note: page.model.bannerNote
                    undoAction: page.model.canUndo ? () => page.model.undo() : null
                    undoBusy: page.model.restoring
                    closeAction: () => page.bannerVisible = false
                }
            }
        }

        body: Loader {
            objectName: "scanBody"
            sourceComponent: [page.invitation, scanning, allClear, page.results][page.model.body]
        }

        selectionBar: page.model.selectionBarShown ? page.selectionBar : null
    }

    readonly property SelectionBar selectionBar: SelectionBar {
        objectName: "selectionBar"
        count: page.model.selectedCount
        bytes: page.model.selectedBytes
        actionLabel: I18n.revision, I18n.tr("common.delete")
        action: () => page.deleteSelected()
        deselectAllAction: () => page.model.deselectAll()
        busy: page.model.cleaning
    }

    Component {
        id: scanning

        Item {
            ScanningView {
                objectName: "scanningView"
                anchors.centerIn: parent
                title: page.scanningTitle
                progress: page.model.progress
                headline: page.model.headline
                stopAction: () => page.model.cancel()
            }
        }
    }

    Component {
        id: allClear

        Item {
            HeroState {
                objectName: "allClear"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "verified"
                title: I18n.revision, I18n.tr("common.allClear")
                body: I18n.revision, I18n.tr("common.nothingFound")
                action: GhostButton {
                    objectName: "allClearRescan"
                    iconName: "refresh"
                    text: I18n.revision, I18n.tr("common.rescan")
                    tapAction: () => page.model.scan()
                }
            }
        }
    }
}

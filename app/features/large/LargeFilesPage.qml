import QtQuick
import Orvane.Core
import Orvane.Large
import Orvane.Ui

// The large file finder: the invitation to scan a folder, the running scan,
// the largest files of the chosen kind with a selection, and the outcome of
// a deletion. The scan, the result, the selection and the last folder live
// in LargeFilesNotifier and outlive the page; the folder, the kind filter
// and whether the banner may show are the page's own.
Item {
    id: page

    property bool bannerVisible: true

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    LargeFilesPageModel { id: largeModel }

    // The selection bar's action: confirm when the settings ask for it, then
    // delete; the outcome arrives through `cleaned` while the page is shown.
    function deleteSelected() {
        const toTrash = SettingsNotifier.toTrash;
        const go = () => {
            page.bannerVisible = true;
            largeModel.deleteSelected(toTrash);
        };
        if (!SettingsNotifier.confirmDeletes) {
            go();
            return;
        }
        Ui.confirmDelete(page, largeModel.selectedBytes, largeModel.selectedCount, toTrash).then(confirmed => {
            if (confirmed) go();
        });
    }

    Connections {
        target: largeModel

        function onCleaned(result) {
            Ui.showTrashWarning(page, result);
        }
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: LargeHeader {
            large: largeModel
            bannerVisible: page.bannerVisible
            onBannerClosed: page.bannerVisible = false
        }

        body: Loader {
            objectName: "largeBody"
            sourceComponent: [invitation, scanning, allClear, results][largeModel.body]
        }

        selectionBar: largeModel.selectionBarShown ? page.selectionBar : null
    }

    readonly property Item selectionBar: SelectionBar {
        objectName: "selectionBar"
        count: largeModel.selectedCount
        bytes: largeModel.selectedBytes
        actionLabel: I18n.revision, I18n.tr("common.delete")
        action: () => page.deleteSelected()
        selectAllAction: () => largeModel.selectAllShown()
        deselectAllAction: () => largeModel.deselectAll()
        busy: largeModel.cleaning
    }

    Component {
        id: invitation

        Item {
            HeroState {
                objectName: "invitation"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "sd_storage"
                title: I18n.revision, I18n.tr("large.title")
                body: I18n.revision, I18n.tr("large.subtitle")
                action: GradientButton {
                    objectName: "scanButton"
                    large: true
                    iconName: "radar"
                    text: I18n.revision, I18n.tr("common.scan")
                    gradient: Theme.accentGradient
                    pressAction: largeModel.folder !== "" ? () => largeModel.scan() : null
                }
                footer: ScanErrorText {
                    objectName: "scanError"
                    width: 480
                    error: largeModel.error
                }
            }
        }
    }

    Component {
        id: scanning

        Item {
            ScanningView {
                objectName: "scanningView"
                anchors.centerIn: parent
                title: largeModel.scanningTitle
                progress: largeModel.progress
                headline: largeModel.headline
                stopAction: () => largeModel.cancel()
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
                    tapAction: () => largeModel.scan()
                }
            }
        }
    }

    Component {
        id: results

        LargeResults {
            large: largeModel
            bottomInset: scaffold.bottomInset
        }
    }
}

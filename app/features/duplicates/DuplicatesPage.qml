import QtQuick
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// The duplicate finder: the invitation to scan a folder, the running scan,
// the groups of identical files with a selection, and the outcome of a
// deletion. The scan, the result, the selection and the last folder live in
// DuplicatesNotifier and outlive the page; the folder and whether the banner
// may show are the page's own.
Item {
    id: page

    property bool bannerVisible: true

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    DuplicatesPageModel { id: dupesModel }

    // The selection bar's action. A selection that takes every copy of some
    // group is refused before anything else; then the confirmation when the
    // settings ask for it, then the deletion, whose outcome arrives through
    // `cleaned` while the page is shown.
    function deleteSelected() {
        if (dupesModel.leavesNoCopy()) {
            Ui.showToast(page, I18n.tr("dupes.keepOne"), true);
            return;
        }
        const toTrash = SettingsNotifier.toTrash;
        const go = () => {
            page.bannerVisible = true;
            dupesModel.deleteSelected(toTrash);
        };
        if (!SettingsNotifier.confirmDeletes) {
            go();
            return;
        }
        Ui.confirmDelete(page, dupesModel.selectedBytes, dupesModel.selectedCount, toTrash).then(confirmed => {
            if (confirmed) go();
        });
    }

    Connections {
        target: dupesModel

        function onHeldBack(message) {
            Ui.showToast(page, message, true);
        }

        function onCleaned(result) {
            Ui.showTrashWarning(page, result);
        }
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: DuplicatesHeader {
            dupes: dupesModel
            bannerVisible: page.bannerVisible
            onBannerClosed: page.bannerVisible = false
        }

        body: Loader {
            objectName: "dupesBody"
            sourceComponent: [invitation, scanning, allClear, results][dupesModel.body]
        }

        selectionBar: dupesModel.selectionBarShown ? page.selectionBar : null
    }

    readonly property Item selectionBar: SelectionBar {
        objectName: "selectionBar"
        count: dupesModel.selectedCount
        bytes: dupesModel.selectedBytes
        actionLabel: I18n.revision, I18n.tr("common.delete")
        action: () => page.deleteSelected()
        deselectAllAction: () => dupesModel.deselectAll()
        busy: dupesModel.cleaning
    }

    Component {
        id: invitation

        Item {
            HeroState {
                objectName: "invitation"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "copy_all"
                title: I18n.revision, I18n.tr("dupes.title")
                body: I18n.revision, I18n.tr("dupes.subtitle")
                action: GradientButton {
                    objectName: "scanButton"
                    large: true
                    iconName: "radar"
                    text: I18n.revision, I18n.tr("common.scan")
                    gradient: Theme.accentGradient
                    pressAction: dupesModel.folder !== "" ? () => dupesModel.scan() : null
                }
                footer: ScanErrorText {
                    objectName: "scanError"
                    width: 480
                    error: dupesModel.error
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
                title: I18n.revision, I18n.tr("dupes.scanningHint")
                progress: dupesModel.progress
                headline: dupesModel.headline
                stopAction: () => dupesModel.cancel()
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
                    tapAction: () => dupesModel.scan()
                }
            }
        }
    }

    Component {
        id: results

        GroupList {
            dupes: dupesModel
            bottomInset: scaffold.bottomInset
        }
    }
}

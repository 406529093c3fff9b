import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The disk analyzer: the invitation to analyse a folder, the running
// analysis, and the map of where its space goes, opened folder by folder,
// from which chosen items are deleted as on the other tools' pages.
// The tree lives in DiskNotifier and outlives the page; the chosen folder and
// the opened folders are the page's own.
Item {
    id: page

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    DiskPageModel { id: diskModel }

    // The list beside the map and the colours by kind, for the switches and
    // for whoever drives the page (tests, pictures).
    property alias listShown: diskModel.listShown
    property alias byKind: diskModel.byKind

    // Opens the shown folder's child `child`, and makes a child's tile the
    // current one, as the pointer or the keyboard would.
    function openChild(child) { diskModel.open(child); }
    function highlightChild(child) { diskModel.highlight(child); }

    property bool bannerVisible: false

    // Confirmed when the settings ask for it; the outcome arrives through
    // the model's `cleaned`.
    function deleteSelected() {
        if (diskModel.selectedCount === 0) return;
        const toTrash = SettingsNotifier.toTrash;
        const go = () => {
            page.bannerVisible = true;
            diskModel.deleteSelected(toTrash);
        };
        if (!SettingsNotifier.confirmDeletes) {
            go();
            return;
        }
        Ui.confirmDelete(page, diskModel.selectedBytes, diskModel.selectedCount, toTrash).then(confirmed => {
            if (confirmed) go();
        });
    }

    Connections {
        target: diskModel
        function onCleaned(result) { Ui.showTrashWarning(page, result); }
    }

    Announcer {
        message: I18n.revision, UiRules.taskAnnouncement(diskModel.taskStage, diskModel.taskDetail)
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: ColumnLayout {
            spacing: 14

            SectionHeader {
                Layout.fillWidth: true
                title: I18n.revision, I18n.tr("disk.title")
                subtitle: diskModel.subtitle
                trailing: page.headerActions
            }

            Loader {
                objectName: "resultBannerSlot"
                Layout.fillWidth: true
                active: (diskModel.lastFreed, diskModel.lastFailed, diskModel.bannerShown(page.bannerVisible))
                visible: active

                sourceComponent: ResultBanner {
                    objectName: "resultBanner"
                    freed: diskModel.lastFreed
                    failed: diskModel.lastFailed
                    headline: diskModel.bannerHeadline
                    note: diskModel.bannerNote
                    undoAction: diskModel.canUndo ? () => diskModel.undo() : null
                    undoBusy: diskModel.restoring
                    closeAction: () => page.bannerVisible = false
                }
            }
        }

        selectionBar: diskModel.selectedCount > 0 || diskModel.cleaning ? page.selectionBar : null

        body: Loader {
            objectName: "diskBody"
            sourceComponent: [invitation, scanning, map][diskModel.body]
        }
    }

    readonly property SelectionBar selectionBar: SelectionBar {
        objectName: "selectionBar"
        count: diskModel.selectedCount
        bytes: diskModel.selectedBytes
        actionLabel: I18n.revision, I18n.tr("common.delete")
        action: () => page.deleteSelected()
        deselectAllAction: () => diskModel.deselectAll()
        busy: diskModel.cleaning
    }

    readonly property Item headerActions: Row {
        spacing: 10

        FolderPill {
            objectName: "folderPill"
            path: diskModel.folder
            enabled: diskModel.folderEnabled
            tapAction: () => diskModel.chooseFolder()
        }

        GhostButton {
            objectName: "reanalyzeButton"
            visible: diskModel.reanalyzeShown
            compact: true
            iconName: "refresh"
            text: I18n.revision, I18n.tr("disk.analyze")
            tapAction: diskModel.canAnalyze ? () => diskModel.analyze() : null
        }
    }

    Component {
        id: invitation

        Item {
            HeroState {
                objectName: "invitation"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "pie_chart"
                title: I18n.revision, I18n.tr("disk.title")
                body: I18n.revision, I18n.tr("disk.subtitle")
                action: GradientButton {
                    objectName: "analyzeButton"
                    large: true
                    iconName: "radar"
                    text: I18n.revision, I18n.tr("disk.analyze")
                    gradient: Theme.accentGradient
                    pressAction: diskModel.canAnalyze ? () => diskModel.analyze() : null
                }
                footer: ScanErrorText {
                    objectName: "scanError"
                    width: 480
                    error: diskModel.error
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
                title: diskModel.scanningTitle
                progress: diskModel.progress
                stopAction: () => diskModel.cancel()
            }
        }
    }

    Component {
        id: map

        DiskMap {
            disk: diskModel
            onDeleteRequested: page.deleteSelected()
        }
    }
}

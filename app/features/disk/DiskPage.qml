import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The disk analyzer: the invitation to analyse a folder, the running
// analysis, and the map of where its space goes, opened folder by folder.
// The tree lives in DiskNotifier and outlives the page; the chosen folder and
// the opened folders are the page's own.
Item {
    id: page

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    DiskPageModel { id: diskModel }

    // Opens the shown folder's child `child`, and makes a child's tile the
    // current one, as the pointer or the keyboard would.
    function openChild(child) { diskModel.open(child); }
    function highlightChild(child) { diskModel.highlight(child); }

    Announcer {
        message: I18n.revision, UiRules.taskAnnouncement(diskModel.taskStage, diskModel.taskDetail)
    }

    PageScaffold {
        objectName: "scaffold"
        anchors.fill: parent

        header: SectionHeader {
            title: I18n.revision, I18n.tr("disk.title")
            subtitle: diskModel.subtitle
            trailing: page.headerActions
        }

        body: Loader {
            objectName: "diskBody"
            sourceComponent: [invitation, scanning, map][diskModel.body]
        }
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

        DiskMap { disk: diskModel }
    }
}

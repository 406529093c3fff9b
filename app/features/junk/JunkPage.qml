import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Junk
import Orvane.Ui

// The junk cleaner: the invitation to scan, the running scan, the found junk
// as category cards with a selection, and the outcome of a clean. The scan,
// the result and the selection live in JunkNotifier and outlive the page; the
// open card and whether the banner may show are the page's own.
Item {
    id: page

    property string expandedId: ""
    property bool bannerVisible: true

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    JunkPageModel { id: junkModel }

    // The selection bar's action: confirm when the settings ask for it, then
    // clean; the outcome arrives through `cleaned` while the page is shown.
    function clean() {
        const toTrash = SettingsNotifier.toTrash;
        const go = () => {
            page.bannerVisible = true;
            junkModel.deleteSelected(toTrash);
        };
        if (!SettingsNotifier.confirmDeletes) {
            go();
            return;
        }
        Ui.confirmDelete(page, junkModel.selectedBytes, junkModel.selectedCount, toTrash).then(confirmed => {
            if (confirmed) go();
        });
    }

    Connections {
        target: junkModel

        function onCleaned(result) {
            if (result.toast !== "") Ui.showToast(page, result.toast);
            Ui.showTrashWarning(page, result);
        }
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: JunkHeader {
            junk: junkModel
            bannerVisible: page.bannerVisible
            onBannerClosed: page.bannerVisible = false
        }

        body: Loader {
            objectName: "junkBody"
            sourceComponent: [invitation, scanning, allClear, results][junkModel.body]
        }

        selectionBar: junkModel.hasResults ? page.selectionBar : null
    }

    readonly property Item selectionBar: SelectionBar {
        objectName: "selectionBar"
        count: junkModel.selectedCount
        bytes: junkModel.selectedBytes
        actionLabel: junkModel.cleanLabel
        action: () => page.clean()
        selectAllAction: () => junkModel.selectAll()
        deselectAllAction: () => junkModel.deselectAll()
        busy: junkModel.cleaning
        progress: junkModel.cleaning ? junkModel.progress : null
    }

    Component {
        id: invitation

        Item {
            HeroState {
                objectName: "invitation"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "auto_delete"
                title: I18n.revision, I18n.tr("junk.title")
                body: I18n.revision, I18n.trPlatform("junk.subtitle")
                action: GradientButton {
                    objectName: "scanButton"
                    large: true
                    iconName: "radar"
                    text: I18n.revision, I18n.tr("common.scan")
                    gradient: Theme.accentGradient
                    pressAction: () => junkModel.scan()
                }
                // As wide as the hero, so that the hint is centred under it
                // whether or not an error shows above it.
                footer: Item {
                    width: parent ? parent.width : 480
                    implicitWidth: 480
                    implicitHeight: footerColumn.implicitHeight

                    ColumnLayout {
                        id: footerColumn
                        width: parent.width
                        spacing: 10

                        ScanErrorText {
                            objectName: "scanError"
                            Layout.fillWidth: true
                            error: junkModel.error
                        }

                        Text {
                            objectName: "adminHint"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: I18n.revision, Fmt.platformPermissionHint()
                            color: Theme.vel.textFaint
                            font.pixelSize: Theme.style.bodySmall
                            wrapMode: Text.Wrap
                        }
                    }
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
                title: I18n.revision, I18n.tr("junk.scanningHint")
                progress: junkModel.progress
                stopAction: () => junkModel.cancel()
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
                    tapAction: () => junkModel.scan()
                }
            }
        }
    }

    Component {
        id: results

        JunkResults {
            junk: junkModel
            expandedId: page.expandedId
            bottomInset: scaffold.bottomInset
            onExpand: categoryId => page.expandedId = (page.expandedId === categoryId ? "" : categoryId)
        }
    }
}

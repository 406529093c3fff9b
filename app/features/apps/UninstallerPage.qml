import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Apps
import Orvane.Ui

// The uninstaller: the installed programs with a search and a filter for
// system programs, and, for the program the user opens, a side panel with
// its leftovers and the uninstall. The list lives in AppsNotifier and
// outlives the page; the search, the filter and the open program are the
// page's own. The list loads by itself on the first showing.
Item {
    id: page

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    // Whether system programs are hidden; the page starts with them hidden.
    property alias hideSystem: appsModel.hideSystem

    UninstallerPageModel { id: appsModel }

    Component.onCompleted: Qt.callLater(appsModel.loadOnFirstShow)
    Keys.onEscapePressed: event => {
        event.accepted = appsModel.hasSelection;
        appsModel.closePanel();
    }

    // Opens a listed program by its bundleId, as a tap on its row would.
    function openProgram(bundleId) {
        appsModel.openByBundleId(bundleId);
    }

    // Runs the open program's uninstall as its button does; `askFirst`
    // false answers the confirmation with yes, for pictures of the outcome.
    function uninstallOpenProgram(askFirst) {
        const panel = body.item ? body.item.panel : null;
        if (panel) panel.uninstall(askFirst !== false);
    }

    // What a finished uninstall shows; the panel closes with it.
    function announce(outcome) {
        Ui.showToast(page, outcome.toast);
        if (outcome.failedToast !== "") Ui.showToast(page, outcome.failedToast, true);
        Ui.showTrashWarning(page, outcome);
        appsModel.closePanel();
    }

    Announcer {
        message: I18n.revision, UiRules.taskAnnouncement(appsModel.taskStage, appsModel.taskDetail)
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: UninstallerHeader { apps: appsModel }

        body: Loader {
            id: body
            objectName: "appsBody"
            sourceComponent: [invitation, loading, list][appsModel.body]
        }
    }

    Component {
        id: invitation

        Item {
            HeroState {
                objectName: "invitation"
                anchors.centerIn: parent
                width: Math.min(480, parent.width)
                iconName: "apps"
                title: I18n.revision, I18n.tr("apps.title")
                body: I18n.revision, I18n.tr("apps.subtitle")
                action: GradientButton {
                    objectName: "scanButton"
                    large: true
                    iconName: "radar"
                    text: I18n.revision, I18n.tr("common.scan")
                    gradient: Theme.accentGradient
                    pressAction: () => appsModel.scan()
                }
                footer: ScanErrorText {
                    objectName: "scanError"
                    width: 480
                    error: appsModel.error
                }
            }
        }
    }

    Component {
        id: loading

        Item {
            ScanningView {
                objectName: "loadingView"
                anchors.centerIn: parent
                title: I18n.revision, I18n.tr("common.loading")
                progress: appsModel.progress
                headline: appsModel.headline
            }
        }
    }

    Component {
        id: list

        AppList {
            apps: appsModel
            onUninstalled: outcome => page.announce(outcome)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Apps
import Orvane.Ui

// The side panel of one program: its head, where it lives, its leftovers to
// choose, the error of a failed uninstall and the uninstall button, which
// always asks first. It takes the keyboard focus when it opens, so that
// Escape closes it.
GlassCard {
    id: panel

    required property var app
    property var closeAction: null

    signal uninstalled(var outcome)

    padding: 18
    radius: 20

    // The content holds the focus: the card itself would draw its focus ring.
    Component.onCompleted: content.forceActiveFocus()

    AppDetailModel {
        id: detail
        app: panel.app
        onUninstalled: outcome => panel.uninstalled(outcome)
        onPlanReady: panel.confirmUninstall()
    }

    // Asks whatever the settings say, once the host has planned what the
    // removal takes: an uninstall cannot be undone. `askFirst` false is for
    // pictures of the outcome only.
    function uninstall(askFirst) {
        if (askFirst === false) {
            detail.uninstall(SettingsNotifier.toTrash);
            return;
        }
        detail.planUninstall();
    }

    function confirmUninstall() {
        const toTrash = SettingsNotifier.toTrash;
        Ui.confirmDelete(panel, detail.total, detail.chosenCount, toTrash, detail.confirmTitle,
                         detail.confirmBody, detail.alsoRemovedTitle,
                         detail.alsoRemoved).then(confirmed => {
            if (confirmed) detail.uninstall(toTrash);
        });
    }

    ColumnLayout {
        id: content
        anchors.fill: parent
        spacing: 8

        // It holds the focus without being in the Tab order, where Qt would
        // carry Tab back to the page's first control: Tab enters the panel.
        Keys.onTabPressed: closeButton.forceActiveFocus(Qt.TabFocusReason)

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            AppIcon {
                Layout.alignment: Qt.AlignTop
                app: panel.app
                side: 52
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                UiText {
                    Layout.fillWidth: true
                    text: panel.app.name
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textPrimary
                    font.pixelSize: 16
                    font.weight: 800
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }

                UiText {
                    objectName: "headline"
                    Layout.fillWidth: true
                    text: detail.headline
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textSecondary
                    font.pixelSize: 12
                }
            }

            IconGhostButton {
                id: closeButton
                objectName: "closeButton"
                Layout.alignment: Qt.AlignTop
                iconName: "close"
                side: 34
                tooltip: I18n.revision, I18n.tr("common.close")
                tapAction: panel.closeAction
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            UiText {
                objectName: "location"
                Layout.fillWidth: true
                text: detail.location
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textFaint
                font.pixelSize: 11
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            IconGhostButton {
                objectName: "revealButton"
                visible: detail.canReveal
                iconName: "open_in_new"
                side: 28
                tooltip: I18n.revision, I18n.tr("common.reveal")
                tapAction: () => detail.reveal(panel.app.path)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.vel.border
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            FractionalText {
                Layout.fillWidth: true
                text: I18n.revision, I18n.tr("apps.leftovers")
                color: Theme.vel.textPrimary
                pixelSize: 13.5
                weight: 700
            }

            FractionalText {
                Layout.fillWidth: true
                text: I18n.revision, I18n.tr("apps.leftoversHint")
                color: Theme.vel.textFaint
                pixelSize: 11.5
                wrapMode: Text.Wrap
            }
        }

        // Takes the height the panel has left; the list shows whole rows
        // only and scrolls row by row, with its scroll bar in the padding.
        Item {
            id: leftoversArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                objectName: "leftoversLoading"
                anchors.centerIn: parent
                visible: detail.loading
                spacing: 10

                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 22
                    height: 22
                    color: Theme.accent
                }

                UiText {
                    text: I18n.revision, I18n.tr("apps.loadingLeftovers")
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodySmall
                }
            }

            UiText {
                objectName: "noLeftovers"
                anchors.centerIn: parent
                visible: !detail.loading && !detail.hasLeftovers
                text: I18n.revision, I18n.tr("apps.noLeftovers")
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
            }

            ListView {
                id: leftovers
                objectName: "leftovers"
                readonly property real rowHeight: 44

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: Math.floor(leftoversArea.height / rowHeight) * rowHeight
                visible: detail.hasLeftovers
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                snapMode: ListView.SnapToItem
                model: detail.leftovers

                T.ScrollBar.vertical: GutterScrollBar { objectName: "leftoversScrollBar"; beside: leftovers }

                delegate: FileRow {
                    required property int index
                    required item
                    required selected
                    required property string path
                    required property string name

                    width: ListView.view.width
                    height: leftovers.rowHeight
                    dense: true
                    subtitle: name
                    toggleAction: () => detail.toggle(path)
                    revealAction: () => detail.reveal(path)
                    keepAction: () => detail.alwaysKeep(path)
                    onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                }
            }
        }

        UiText {
            objectName: "uninstallError"
            Layout.fillWidth: true
            visible: detail.error !== ""
            text: detail.error
            color: Theme.danger
            font.pixelSize: Theme.style.bodySmall
            wrapMode: Text.Wrap
        }

        UiText {
            objectName: "runningText"
            Layout.fillWidth: true
            visible: detail.busy || detail.planning
            text: I18n.revision, I18n.tr(detail.planning ? "apps.planning" : "apps.runningUninstaller")
            color: Theme.vel.textSecondary
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }

        GradientButton {
            objectName: "uninstallButton"
            Layout.fillWidth: true
            iconName: "delete_forever"
            gradient: Theme.redGradient
            text: detail.uninstallLabel
            busy: detail.busy || detail.planning
            pressAction: detail.canUninstall ? () => panel.uninstall(true) : null
        }
    }
}

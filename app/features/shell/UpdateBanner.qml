import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// Tells of a newer version under the title strip: version and download size,
// the change notes, a download button and, for an optional update, a close
// button that dismisses that version for good. A mandatory update also asks,
// once, for the dialog that cannot be closed. Nothing is drawn while there is
// no update to tell of; a failed check never shows anything.
Item {
    id: banner

    // UpdateNotifier, or a stand-in with the same members.
    property var notifier: UpdateNotifier

    property bool closed: false
    property bool mandatoryAsked: false
    readonly property var info: notifier.info
    readonly property bool shown: notifier.present && info.available && !closed
    // The Persian notes unless the interface is in English and English notes exist.
    readonly property string notes: I18n.locale === "fa" || info.changelogEn === ""
                                    ? info.changelog : info.changelogEn
    readonly property string message: {
        I18n.revision;
        const available = I18n.tr("update.available", { version: Fmt.localizeDigits(info.version) });
        if (info.size === "") return available;
        return available + I18n.tr("common.listSeparator") + I18n.tr("update.size", { size: Fmt.localizeDigits(info.size) });
    }
    property var mandatoryDialog: null

    // Always laid out, only empty while hidden: an item the layout once skipped
    // as invisible did not get its width back when it appeared.
    implicitHeight: content.item ? content.item.implicitHeight + 10 : 0

    function close() {
        closed = true;
        notifier.dismiss(info.version);
    }

    function askForMandatoryDialog() {
        if (!shown || !info.mandatory || mandatoryAsked) return;
        mandatoryAsked = true;
        Qt.callLater(() => {
            mandatoryDialog = mandatoryDialogComponent.createObject(banner, {
                version: Qt.binding(() => banner.info.version),
                notes: Qt.binding(() => banner.notes),
                canDownload: Qt.binding(() => banner.info.url !== "")
            });
            mandatoryDialog.downloadRequested.connect(() => banner.notifier.openDownload());
            mandatoryDialog.open();
        });
    }

    onShownChanged: askForMandatoryDialog()
    Component.onCompleted: askForMandatoryDialog()

    Component {
        id: mandatoryDialogComponent
        MandatoryUpdateDialog {}
    }

    Component {
        id: notesDialogComponent
        ChangeNotesDialog {
            onClosed: destroy()
        }
    }

    // Made only while shown: most starts have no update to tell of. Each
    // appearance makes it anew, and it enters.
    Loader {
        id: content
        active: banner.shown
        x: 28
        width: parent.width - 56
        sourceComponent: boxComponent
    }

    Component {
        id: boxComponent

        Rectangle {
            id: box
            implicitHeight: row.implicitHeight + 16
            height: implicitHeight
            radius: 16
            color: Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0.10)
            border.width: 1
            border.color: Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0.35)

            transform: Translate { id: slide }

            Component.onCompleted: entrance.start()

            ParallelAnimation {
                id: entrance
                NumberAnimation { target: box; property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
                NumberAnimation { target: slide; property: "y"; from: -10; to: 0; duration: 320; easing.type: Easing.OutCubic }
            }

            RowLayout {
                id: row
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 14
                anchors.rightMargin: 10
                spacing: 10

                Icon {
                    name: "update"
                    size: 20
                    color: Theme.sky
                }

                Text {
                    objectName: "message"
                    Layout.fillWidth: true
                    text: banner.message
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.vel.textPrimary
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }

                IconGhostButton {
                    objectName: "notesButton"
                    visible: banner.notes !== ""
                    iconName: "notes"
                    tooltip: I18n.revision, I18n.tr("update.changelog")
                    tapAction: () => notesDialogComponent.createObject(banner, { notes: banner.notes }).open()
                }

                GradientButton {
                    objectName: "downloadButton"
                    text: I18n.revision, I18n.tr("update.download")
                    iconName: "download"
                    pressAction: banner.info.url !== "" ? () => banner.notifier.openDownload() : null
                }

                IconGhostButton {
                    objectName: "closeButton"
                    visible: !banner.info.mandatory
                    iconName: "close"
                    tapAction: () => banner.close()
                }
            }
        }
    }
}

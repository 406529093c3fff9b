import QtQuick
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
        const available = I18n.tr("update.available", { version: Fmt.localizeVersion(info.version) });
        if (info.size === "") return available;
        return available + Fmt.listSeparator() + I18n.tr("update.size", { size: Fmt.localizeDigits(info.size) });
    }
    property var mandatoryDialog: null

    // Always there, only empty while hidden.
    implicitHeight: content.item ? content.item.implicitHeight + 10 : 0

    function close() {
        closed = true;
        notifier.dismiss(info.version);
    }

    // The dialogs are read when first opened: most starts open none.
    function dialog(name) {
        return Qt.createComponent(Qt.resolvedUrl(name + ".qml"));
    }

    function openNotes() {
        const notesDialog = dialog("ChangeNotesDialog").createObject(banner, { notes: banner.notes });
        notesDialog.closed.connect(() => notesDialog.destroy());
        notesDialog.open();
    }

    function askForMandatoryDialog() {
        if (!shown || !info.mandatory || mandatoryAsked) return;
        mandatoryAsked = true;
        Qt.callLater(() => {
            mandatoryDialog = dialog("MandatoryUpdateDialog").createObject(banner, {
                version: Qt.binding(() => banner.info.version),
                notes: Qt.binding(() => banner.notes),
                canDownload: Qt.binding(() => banner.info.url !== "")
            });
            mandatoryDialog.downloadRequested.connect(() => banner.notifier.openDownload());
            mandatoryDialog.open();
        });
    }

    // Made anew at each appearance, from its own document.
    function showContent() {
        if (shown)
            content.setSource(Qt.resolvedUrl("UpdateBannerContent.qml"), { banner: banner });
        else
            content.source = "";
    }

    onShownChanged: {
        showContent();
        askForMandatoryDialog();
    }
    Component.onCompleted: {
        showContent();
        askForMandatoryDialog();
    }

    Loader {
        id: content
        x: 28
        width: parent.width - 56
    }
}

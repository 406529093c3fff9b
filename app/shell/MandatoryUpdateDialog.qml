import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// A required update: the dialog cannot be closed (no outside tap, no
// Escape). Its download button opens the download address and leaves the
// dialog open; without an address it is disabled.
UpdateDialog {
    id: dialog

    property string version
    property string notes
    property bool canDownload: false
    signal downloadRequested

    closePolicy: T.Popup.NoAutoClose
    titleIconName: "update"
    title: I18n.revision, I18n.tr("update.available", { version: Fmt.localizeVersion(version) })
    text: I18n.revision, I18n.tr("update.mandatory") + (notes !== "" ? "\n\n" + notes : "")
    textWidth: 440

    GradientButton {
        objectName: "downloadButton"
        text: I18n.revision, I18n.tr("update.download")
        iconName: "download"
        pressAction: dialog.canDownload ? () => dialog.downloadRequested() : null
    }
}

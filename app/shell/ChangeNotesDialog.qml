import QtQuick
import Orvane.Core
import Orvane.Ui

// The change notes of the offered version, with one action that closes the
// dialog.
UpdateDialog {
    id: dialog
    objectName: "changeNotesDialog"

    property string notes

    title: I18n.revision, I18n.tr("update.changelog")
    text: notes
    textWidth: 420

    GhostButton {
        objectName: "closeButton"
        text: I18n.revision, I18n.tr("common.close")
        tapAction: () => dialog.close()
    }
}

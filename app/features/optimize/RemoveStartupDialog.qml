import QtQuick
import Orvane.Core
import Orvane.Ui

// Asks before a startup item is removed; closes with true only on Remove.
DialogFrame {
    id: dialog

    property string name

    title: I18n.revision, I18n.tr("optimize.removeConfirm", { name: dialog.name })

    GhostButton {
        objectName: "cancelButton"
        text: I18n.revision, I18n.tr("common.cancel")
        tapAction: () => dialog.closeWith(false)
    }

    GradientButton {
        objectName: "removeConfirmButton"
        text: I18n.revision, I18n.tr("common.remove")
        iconName: "delete_outline"
        gradient: Theme.redGradient
        pressAction: () => dialog.closeWith(true)
    }
}

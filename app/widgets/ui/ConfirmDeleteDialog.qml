import QtQuick
import Orvane.Core
import Orvane.Ui

// Asks to confirm a deletion of `count` items of `bytes`, to the Recycle Bin
// or for good; `title` and `body`, when given, replace the default texts.
DialogFrame {
    id: dialog

    property double bytes: 0
    property double count: 0
    property bool toTrash: false
    property var titleText: null
    property var body: null

    title: I18n.revision, UiRules.deleteConfirmTitle(count, titleText)
    bodyText: I18n.revision, UiRules.deleteConfirmBody(bytes, toTrash, body)

    GhostButton {
        objectName: "cancelButton"
        text: I18n.revision, I18n.tr("common.cancel")
        tapAction: () => dialog.closeWith(false)
    }

    GradientButton {
        objectName: "deleteButton"
        text: I18n.revision, I18n.tr("common.delete")
        iconName: "delete_outline"
        gradient: Theme.redGradient
        pressAction: () => dialog.closeWith(true)
    }
}

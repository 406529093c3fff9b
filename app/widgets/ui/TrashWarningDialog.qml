import QtQuick
import Orvane.Core
import Orvane.Ui

// Tells that deleted items went to the Recycle Bin and still take space,
// and offers to open it.
DialogFrame {
    id: dialog

    property double inTrashCount: 0
    property double inTrashBytes: 0

    titleIconName: "warning_amber"
    titleIconColor: Theme.amber
    title: I18n.revision, I18n.tr("common.trashLeftTitleWin")
    bodyText: I18n.revision, UiRules.trashWarningBody(inTrashCount, inTrashBytes)
    bodyWidth: 440

    GhostButton {
        objectName: "closeButton"
        text: I18n.revision, I18n.tr("common.close")
        tapAction: () => dialog.closeWith(false)
    }

    GradientButton {
        objectName: "openTrashButton"
        text: I18n.revision, I18n.tr("common.openTrashWin")
        iconName: "delete_outline"
        gradient: Theme.accentGradient
        pressAction: () => dialog.closeWith(true)
    }
}

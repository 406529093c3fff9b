import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The keep-list: each rule with a button that takes it off, and a folder
// added through the folder picker. The list is read again when the group is
// made, so that a hand edit of the file shows.
SettingsGroup {
    id: group

    iconName: "shield"
    title: I18n.revision, I18n.tr("settings.keepList")

    Component.onCompleted: KeepNotifier.reload()

    UiText {
        Layout.fillWidth: true
        text: I18n.revision, I18n.tr("settings.keepListHint", { path: UiRules.leftToRight(KeepNotifier.path) })
        color: Theme.vel.textSecondary
        font.pixelSize: Theme.style.bodyMedium
        wrapMode: Text.Wrap
    }

    UiText {
        objectName: "keepListEmpty"
        Layout.fillWidth: true
        visible: KeepNotifier.loaded && KeepNotifier.rules.length === 0
        text: I18n.revision, I18n.tr("settings.keepListEmpty")
        color: Theme.vel.textFaint
        font.pixelSize: Theme.style.bodyMedium
        wrapMode: Text.Wrap
    }

    Repeater {
        objectName: "keepRules"
        model: KeepNotifier.rules

        RowLayout {
            required property string modelData

            Layout.fillWidth: true
            spacing: 8

            Icon {
                name: "lock_outline"
                size: 16
            }

            UiText {
                objectName: "keepRule"
                Layout.fillWidth: true
                text: UiRules.leftToRight(modelData)
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.bodyMedium
                elide: Text.ElideMiddle
            }

            IconGhostButton {
                objectName: "keepRemove"
                iconName: "close"
                side: 28
                accessibleName: I18n.revision, I18n.tr("settings.keepRemove", { rule: modelData })
                tapAction: () => KeepNotifier.remove(modelData)
            }
        }
    }

    GhostButton {
        objectName: "keepAdd"
        compact: true
        iconName: "folder"
        text: I18n.revision, I18n.tr("settings.keepAdd")
        tapAction: () => KeepNotifier.keepPickedFolder()
    }
}

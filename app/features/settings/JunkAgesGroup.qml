import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Settings

// How old what the junk scan offers must be: temp files and logs, the bin's
// items by the date they were deleted, and downloads nobody has touched.
SettingsGroup {
    id: group

    required property SettingsPageModel pageModel

    iconName: "auto_delete"
    title: I18n.revision, I18n.tr("nav.junk")

    DaySetting {
        objectName: "tempAge"
        Layout.fillWidth: true
        pageModel: group.pageModel
        label: I18n.revision, I18n.tr("settings.tempAge")
        hint: I18n.revision, I18n.tr("settings.tempAgeHint")
        days: SettingsNotifier.tempAgeDays
        onEdited: days => SettingsNotifier.setTempAgeDays(days)
    }

    DaySetting {
        objectName: "trashAge"
        Layout.fillWidth: true
        pageModel: group.pageModel
        label: I18n.revision, I18n.trPlatform("settings.trashAge")
        hint: I18n.revision, I18n.trPlatform("settings.trashAgeHint")
        switchable: true
        on: SettingsNotifier.trashAgeOn
        days: SettingsNotifier.trashAgeDays
        onFlipped: on => SettingsNotifier.setTrashAgeOn(on)
        onEdited: days => SettingsNotifier.setTrashAgeDays(days)
    }

    DaySetting {
        objectName: "downloadsAge"
        Layout.fillWidth: true
        pageModel: group.pageModel
        label: I18n.revision, I18n.tr("settings.downloadsAge")
        hint: I18n.revision, I18n.tr("settings.downloadsAgeHint")
        from: 1
        days: SettingsNotifier.downloadsAgeDays
        onEdited: days => SettingsNotifier.setDownloadsAgeDays(days)
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.History
import Orvane.Settings
import Orvane.Ui

// Every preference of the app and the interface language, each changed at a
// tap and stored at once, and the freed-space statistic with its reset.
// The page keeps nothing of its own but whether the History view it opens
// is shown over it: it shows SettingsNotifier and I18n.
Item {
    id: page

    property bool historyShown: false

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    SettingsPageModel { id: settingsModel }

    Flickable {
        id: scroll
        objectName: "settingsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24 + Theme.style.pageFootMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: !page.historyShown

        T.ScrollBar.vertical: UiScrollBar {}

        ColumnLayout {
            id: column
            x: 28
            y: 24
            width: scroll.width - 2 * 28
            spacing: 14

            SectionHeader {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                title: I18n.revision, I18n.tr("settings.title")
            }

            SettingsGroup {
                objectName: "languageGroup"
                Layout.fillWidth: true
                order: 0
                iconName: "translate"
                title: I18n.revision, I18n.tr("settings.language")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    SettingSegment {
                        objectName: "language_en"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: I18n.revision, I18n.tr("settings.english")
                        selected: !settingsModel.persian
                        tapAction: () => I18n.locale = "en"
                    }

                    SettingSegment {
                        objectName: "language_fa"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: I18n.revision, I18n.tr("settings.persian")
                        selected: settingsModel.persian
                        tapAction: () => I18n.locale = "fa"
                    }
                }
            }

            SettingsGroup {
                objectName: "appearanceGroup"
                Layout.fillWidth: true
                order: 1
                iconName: "dark_mode"
                title: I18n.revision, I18n.tr("settings.appearance")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Repeater {
                        model: [
                            { mode: ThemeMode.Dark, key: "settings.dark", icon: "dark_mode" },
                            { mode: ThemeMode.Light, key: "settings.light", icon: "light_mode" },
                            { mode: ThemeMode.System, key: "settings.system", icon: "brightness_auto" }
                        ]

                        SettingSegment {
                            required property var modelData
                            objectName: "theme_" + modelData.icon
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            iconName: modelData.icon
                            text: I18n.revision, I18n.tr(modelData.key)
                            selected: SettingsNotifier.themeMode === modelData.mode
                            tapAction: () => SettingsNotifier.setThemeMode(modelData.mode)
                        }
                    }
                }
            }

            SettingsGroup {
                objectName: "deletionGroup"
                Layout.fillWidth: true
                order: 2
                iconName: "delete_sweep"
                title: I18n.revision, I18n.tr("settings.deletion")

                SettingToggle {
                    objectName: "toTrashToggle"
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.trPlatform("settings.toTrash")
                    hint: settingsModel.toTrashHint
                    on: SettingsNotifier.toTrash
                    onFlipped: on => SettingsNotifier.setToTrash(on)
                }

                SettingToggle {
                    objectName: "keepInTrashToggle"
                    Layout.fillWidth: true
                    enabled: SettingsNotifier.toTrash
                    opacity: enabled ? 1 : 0.45
                    label: I18n.revision, I18n.tr("settings.keepInTrash")
                    hint: I18n.revision, I18n.trPlatform("settings.keepInTrashHint")
                    on: SettingsNotifier.keepInTrash
                    onFlipped: on => SettingsNotifier.setKeepInTrash(on)
                }

                SettingToggle {
                    objectName: "confirmToggle"
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("settings.confirmDeletes")
                    on: SettingsNotifier.confirmDeletes
                    onFlipped: on => SettingsNotifier.setConfirmDeletes(on)
                }
            }

            SettingsGroup {
                objectName: "historyGroup"
                Layout.fillWidth: true
                order: 2
                iconName: "history"
                title: I18n.revision, I18n.tr("settings.history")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    UiText {
                        Layout.fillWidth: true
                        text: I18n.revision, I18n.trPlatform("settings.historyHint")
                        color: Theme.vel.textSecondary
                        font.pixelSize: Theme.style.bodyMedium
                        wrapMode: Text.Wrap
                    }

                    GhostButton {
                        id: openHistory
                        objectName: "openHistory"
                        compact: true
                        iconName: "history"
                        text: I18n.revision, I18n.tr("settings.openHistory")
                        tapAction: () => page.historyShown = true
                    }
                }
            }

            KeepListGroup {
                objectName: "keepListGroup"
                Layout.fillWidth: true
                order: 2
            }

            JunkAgesGroup {
                objectName: "junkAgesGroup"
                Layout.fillWidth: true
                order: 3
                pageModel: settingsModel
            }

            SettingsGroup {
                objectName: "largeMinGroup"
                Layout.fillWidth: true
                order: 3
                iconName: "sd_storage"
                title: I18n.revision, I18n.tr("settings.largeMin")

                Flow {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: settingsModel.largeMinChoices

                        Chip2 {
                            required property var modelData
                            objectName: "largeMin_" + modelData.bytes
                            text: modelData.label
                            selected: modelData.selected
                            tapAction: () => SettingsNotifier.setLargeMin(modelData.bytes)
                        }
                    }
                }
            }

            SettingsGroup {
                objectName: "duplicatesGroup"
                Layout.fillWidth: true
                order: 3
                iconName: "copy_all"
                title: I18n.revision, I18n.tr("nav.duplicates")

                SettingToggle {
                    objectName: "keepDigestsToggle"
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("settings.keepDigests")
                    hint: I18n.revision, I18n.tr("settings.keepDigestsHint")
                    on: SettingsNotifier.keepDigests
                    onFlipped: on => SettingsNotifier.setKeepDigests(on)
                }
            }

            SettingsGroup {
                objectName: "statsGroup"
                Layout.fillWidth: true
                order: 4
                iconName: "auto_awesome"
                title: I18n.revision, I18n.tr("dashboard.totalFreed")

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    UiText {
                        objectName: "totalFreed"
                        Layout.fillWidth: true
                        text: settingsModel.totalFreedText
                        color: Theme.vel.textPrimary
                        font.pixelSize: Theme.style.headlineSmall
                        font.weight: Font.Bold
                        elide: Text.ElideRight
                    }

                    GhostButton {
                        objectName: "resetStats"
                        compact: true
                        iconName: "restart_alt"
                        text: I18n.revision, I18n.tr("settings.resetStats")
                        tapAction: () => SettingsNotifier.resetStats()
                    }
                }
            }

            SettingsGroup {
                objectName: "updatesGroup"
                Layout.fillWidth: true
                order: 5
                iconName: "update"
                title: I18n.revision, I18n.tr("settings.updates")

                SettingToggle {
                    objectName: "checkUpdatesToggle"
                    Layout.fillWidth: true
                    label: I18n.revision, I18n.tr("settings.checkUpdates")
                    hint: I18n.revision, I18n.tr("settings.checkUpdatesHint")
                    on: SettingsNotifier.checkUpdates
                    onFlipped: on => SettingsNotifier.setCheckUpdates(on)
                }
            }

            UiText {
                id: platformHint
                objectName: "platformHint"
                Layout.fillWidth: true
                Layout.topMargin: 2
                text: settingsModel.platformHint
                color: Theme.vel.textFaint
                font.pixelSize: Theme.style.bodySmall
                wrapMode: Text.Wrap
                opacity: 0
                transform: Translate { id: hintShift; y: 14 }

                EntranceMotion { target: platformHint; shift: hintShift; order: 6 }
            }
        }
    }

    // The History view, over the settings while it is open; leaving it gives
    // the keyboard back to the button that opened it.
    Loader {
        objectName: "historySlot"
        anchors.fill: parent
        active: page.historyShown

        sourceComponent: HistoryView {
            backAction: () => {
                page.historyShown = false;
                openHistory.forceActiveFocus();
            }
        }
    }
}

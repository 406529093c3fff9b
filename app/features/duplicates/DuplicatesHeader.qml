import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// The page's title row (with the rescan button while there are results);
// the folder, and, while there are groups, the automatic selections; and
// the report of the last deletion until the user closes it.
ColumnLayout {
    id: header

    required property DuplicatesPageModel dupes
    property bool bannerVisible: true

    readonly property Item rescanButton: GhostButton {
        objectName: "rescanButton"
        compact: true
        iconName: "refresh"
        text: I18n.revision, I18n.tr("common.rescan")
        tapAction: () => header.dupes.scan()
    }

    signal bannerClosed()

    spacing: 14

    SectionHeader {
        Layout.fillWidth: true
        title: I18n.revision, I18n.tr("dupes.title")
        subtitle: header.dupes.subtitle
        trailing: header.dupes.hasResults ? header.rescanButton : null
    }

    Flow {
        Layout.fillWidth: true
        spacing: 12

        FolderPill {
            objectName: "folderPill"
            path: header.dupes.folder
            enabled: !header.dupes.busy
            tapAction: () => header.dupes.chooseFolder()
        }

        Row {
            objectName: "autoSelect"
            height: 36
            spacing: 8
            visible: header.dupes.selectionBarShown

            FractionalText {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.revision, I18n.tr("dupes.autoSelect")
                color: Theme.vel.textFaint
                pixelSize: 12.5
            }

            Chip2 {
                objectName: "keepNewest"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.revision, I18n.tr("dupes.keepNewest")
                iconName: "new_releases"
                color: Theme.violet
                tapAction: () => header.dupes.autoSelect(true)
            }

            Chip2 {
                objectName: "keepOldest"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.revision, I18n.tr("dupes.keepOldest")
                iconName: "history"
                color: Theme.violet
                tapAction: () => header.dupes.autoSelect(false)
            }

            Chip2 {
                objectName: "keepInFolder"
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.revision, I18n.tr("dupes.keepInFolder")
                iconName: "folder"
                color: Theme.violet
                tapAction: () => header.dupes.keepCopiesInChosenFolder()
            }
        }
    }

    Loader {
        objectName: "resultBannerSlot"
        Layout.fillWidth: true
        active: header.dupes.bannerShown(header.dupes.lastFreed, header.dupes.lastFailed,
                                         header.bannerVisible)
        visible: active

        sourceComponent: ResultBanner {
            objectName: "resultBanner"
            freed: header.dupes.lastFreed
            failed: header.dupes.lastFailed
            detail: header.dupes.bannerDetail
            closeAction: () => header.bannerClosed()
        }
    }
}

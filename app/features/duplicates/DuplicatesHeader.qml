import QtQuick
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// The page's own row under its title: the folder of the next scan and,
// while there are groups, the automatic selections.
Flow {
    id: header

    required property DuplicatesPageModel dupes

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

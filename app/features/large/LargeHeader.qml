import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Large
import Orvane.Ui

// The page's own rows under its title: the folder and the minimum size of
// the next scan, and the kind filters while there are results.
ColumnLayout {
    id: header

    required property LargeFilesPageModel large

    spacing: 14

    Flow {
        Layout.fillWidth: true
        spacing: 12

        FolderPill {
            objectName: "folderPill"
            path: header.large.folder
            enabled: !header.large.busy
            tapAction: () => header.large.chooseFolder()
        }

        Row {
            height: 36
            spacing: 8

            FractionalText {
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.revision, I18n.tr("large.minSize")
                color: Theme.vel.textFaint
                pixelSize: 12.5
            }

            Repeater {
                model: header.large.minSizeChoices

                Chip2 {
                    required property var modelData

                    objectName: "minSize_" + modelData.bytes
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    selected: SettingsNotifier.largeMinBytes === modelData.bytes
                    tapAction: header.large.busy ? null : () => header.large.setMinSize(modelData.bytes)
                }
            }
        }
    }

    Flow {
        objectName: "filters"
        Layout.fillWidth: true
        visible: header.large.hasResults
        spacing: 8

        Repeater {
            model: header.large.filterChoices

            Chip2 {
                required property var modelData

                objectName: "filter_" + modelData.value
                text: modelData.label
                color: Theme.sky
                selected: header.large.filter === modelData.value
                tapAction: () => header.large.filter = modelData.value
            }
        }
    }
}

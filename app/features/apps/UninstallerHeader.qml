import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Apps
import Orvane.Ui

// The page's title row (with the rescan button while the list is shown)
// and, under it while the list is shown, the search field and the chip that
// hides system programs.
ColumnLayout {
    id: header

    required property UninstallerPageModel apps

    readonly property Item rescanButton: GhostButton {
        objectName: "rescanButton"
        compact: true
        iconName: "refresh"
        text: I18n.revision, I18n.tr("common.rescan")
        tapAction: () => header.apps.scan()
    }

    spacing: 14

    SectionHeader {
        Layout.fillWidth: true
        title: I18n.revision, I18n.tr("apps.title")
        subtitle: header.apps.subtitle
        trailing: header.apps.hasResults ? header.rescanButton : null
    }

    RowLayout {
        visible: header.apps.hasResults
        spacing: 12

        SearchField {
            objectName: "searchField"
            Layout.preferredWidth: 300
            text: header.apps.query
            onTextEdited: header.apps.query = text
        }

        Chip2 {
            objectName: "hideSystemChip"
            exclusive: false
            text: I18n.revision, I18n.tr("apps.hideApple")
            iconName: "shield"
            selected: header.apps.hideSystem
            tapAction: () => header.apps.hideSystem = !header.apps.hideSystem
        }
    }
}

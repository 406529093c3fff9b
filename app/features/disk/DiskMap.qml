import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The breadcrumb of opened folders with the view's two switches (the list,
// the colours by kind), the map of the shown one in a card that takes all
// the height left with the list beside it, the legend of kinds under it
// when the map is coloured by kind, and the hint (or the error of an
// analysis that failed while this tree stayed on screen).
ColumnLayout {
    id: column

    required property DiskPageModel disk

    signal deleteRequested()

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        DiskBreadcrumb {
            Layout.fillWidth: true
            disk: column.disk
        }

        Chip2 {
            objectName: "listSwitch"
            exclusive: false
            iconName: "notes"
            text: I18n.revision, I18n.tr("disk.showList")
            selected: column.disk.listShown
            tapAction: () => column.disk.listShown = !column.disk.listShown
        }

        Chip2 {
            objectName: "kindSwitch"
            exclusive: false
            iconName: "photo_library"
            text: I18n.revision, I18n.tr("disk.byKind")
            selected: column.disk.byKind
            tapAction: () => column.disk.byKind = !column.disk.byKind
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 12

        GlassCard {
            objectName: "mapCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 10

            TreemapView {
                id: map
                disk: column.disk
                onDeleteRequested: column.deleteRequested()
            }
        }

        DiskList {
            objectName: "diskList"
            visible: column.disk.listShown
            Layout.fillHeight: true
            // Half the width, at least 420 while the map keeps room for its
            // hover card (260) beside it.
            Layout.preferredWidth: Math.min(600, Math.max(column.width * 0.5, Math.min(420, column.width - 312)))
            disk: column.disk
            mapCurrent: map.current
            onDeleteRequested: column.deleteRequested()
        }
    }

    KindLegend {
        objectName: "kindLegend"
        Layout.fillWidth: true
        visible: column.disk.byKind
        entries: column.disk.kindLegend
    }

    UiText {
        objectName: "hint"
        Layout.fillWidth: true
        visible: column.disk.error === ""
        text: I18n.revision, I18n.tr("disk.clickHint")
        color: Theme.vel.textFaint
        font.pixelSize: Theme.style.bodySmall
        elide: Text.ElideRight
    }

    ScanErrorText {
        objectName: "mapError"
        Layout.fillWidth: true
        visible: column.disk.error !== ""
        error: column.disk.error
    }
}

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The breadcrumb of opened folders, the map of the shown one in a card that
// takes all the height left, and the hint under it (or the error of an
// analysis that failed while this tree stayed on screen).
ColumnLayout {
    id: column

    required property DiskPageModel disk

    signal deleteRequested()

    spacing: 12

    DiskBreadcrumb {
        Layout.fillWidth: true
        disk: column.disk
    }

    GlassCard {
        objectName: "mapCard"
        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 10

        TreemapView {
            disk: column.disk
            onDeleteRequested: column.deleteRequested()
        }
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

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Junk
import Orvane.Ui

// The page's title row (with the rescan button while there are results) and,
// under it, the report of the last clean until the user closes it.
ColumnLayout {
    id: header

    required property JunkPageModel junk
    property bool bannerVisible: true

    readonly property Item rescanButton: GhostButton {
        objectName: "rescanButton"
        compact: true
        iconName: "refresh"
        text: I18n.revision, I18n.tr("common.rescan")
        tapAction: () => header.junk.scan()
    }

    signal bannerClosed()

    spacing: 14

    SectionHeader {
        Layout.fillWidth: true
        title: I18n.revision, I18n.tr("junk.title")
        subtitle: header.junk.subtitle
        trailing: header.junk.hasResults ? header.rescanButton : null
    }

    Loader {
        objectName: "resultBannerSlot"
        Layout.fillWidth: true
        active: header.junk.bannerShown(header.junk.lastFreed, header.junk.lastFailed,
                                        header.bannerVisible)
        visible: active

        sourceComponent: ResultBanner {
            objectName: "resultBanner"
            freed: header.junk.lastFreed
            failed: header.junk.lastFailed
            detail: header.junk.bannerDetail
            closeAction: () => header.bannerClosed()
        }
    }
}

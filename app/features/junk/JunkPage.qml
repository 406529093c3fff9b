import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Junk
import Orvane.ScanPage
import Orvane.Ui

// The junk cleaner: the found junk as category cards with a selection, an
// invitation that names the administrator's part, and a toast after a clean
// that freed space. The scan, the result and the selection live in
// JunkNotifier and outlive the page; the open card is the page's own.
ScanToolPage {
    id: page

    property string expandedId: ""

    JunkPageModel { id: junkModel }

    model: junkModel
    title: I18n.revision, I18n.tr("junk.title")
    scanningTitle: I18n.revision, I18n.tr("junk.scanningHint")
    selectionBar.actionLabel: junkModel.cleanLabel
    selectionBar.selectAllAction: () => junkModel.selectAll()
    selectionBar.progress: junkModel.cleaning ? junkModel.progress : null

    invitation: Component {
        ScanInvitation {
            model: junkModel
            iconName: "auto_delete"
            title: page.title
            body: I18n.revision, I18n.trPlatform("junk.subtitle")
            // As wide as the hero, so that the hint is centred under it
            // whether or not an error shows above it.
            footer: Item {
                width: parent ? parent.width : 480
                implicitWidth: 480
                implicitHeight: footerColumn.implicitHeight

                ColumnLayout {
                    id: footerColumn
                    width: parent.width
                    spacing: 10

                    ScanErrorText {
                        objectName: "scanError"
                        Layout.fillWidth: true
                        error: junkModel.error
                    }

                    UiText {
                        objectName: "adminHint"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: I18n.revision, Fmt.platformPermissionHint()
                        color: Theme.vel.textFaint
                        font.pixelSize: Theme.style.bodySmall
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    results: Component {
        JunkResults {
            junk: junkModel
            expandedId: page.expandedId
            onExpand: categoryId => page.expandedId = (page.expandedId === categoryId ? "" : categoryId)
        }
    }
}

import QtQuick
import Orvane.Core
import Orvane.Duplicates
import Orvane.ScanPage
import Orvane.Ui

// The duplicate finder: the folder of the next scan, the automatic
// selections, the groups of identical files with a selection, and a warning
// when a kept copy changed on disk before a deletion. The scan, the result,
// the selection and the last folder live in DuplicatesNotifier and outlive
// the page; the folder is the page's own.
ScanToolPage {
    id: page

    DuplicatesPageModel { id: dupesModel }

    model: dupesModel
    title: I18n.revision, I18n.tr("dupes.title")
    scanningTitle: I18n.revision, I18n.tr("dupes.scanningHint")
    headerRows: DuplicatesHeader { dupes: dupesModel }

    Connections {
        target: dupesModel

        function onHeldBack(message) {
            Ui.showToast(page, message, true);
        }
    }

    invitation: Component {
        ScanInvitation {
            model: dupesModel
            iconName: "copy_all"
            title: page.title
            body: I18n.revision, I18n.tr("dupes.subtitle")
            footer: ScanErrorText {
                objectName: "scanError"
                width: 480
                error: dupesModel.error
            }
        }
    }

    results: Component {
        GroupList {
            dupes: dupesModel
        }
    }
}

import QtQuick
import Orvane.Core
import Orvane.Large
import Orvane.ScanPage
import Orvane.Ui

// The large file finder: the folder and the minimum size of the next scan,
// the largest files of the chosen kind with a selection. The scan, the
// result, the selection and the last folder live in LargeFilesNotifier and
// outlive the page; the folder and the kind filter are the page's own.
ScanToolPage {
    id: page

    LargeFilesPageModel { id: largeModel }

    model: largeModel
    title: I18n.revision, I18n.tr("large.title")
    scanningTitle: largeModel.scanningTitle
    headerRows: LargeHeader { large: largeModel }
    selectionBar.selectAllAction: () => largeModel.selectAllShown()

    invitation: Component {
        ScanInvitation {
            model: largeModel
            iconName: "sd_storage"
            title: page.title
            body: I18n.revision, I18n.tr("large.subtitle")
            footer: ScanErrorText {
                objectName: "scanError"
                width: 480
                error: largeModel.error
            }
        }
    }

    results: Component {
        LargeResults {
            large: largeModel
        }
    }
}

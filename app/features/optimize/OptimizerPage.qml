import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Optimize
import Orvane.Ui

// The optimizer: the memory panel (the ring, the figures, the free button
// and the top processes) and the startup panel. Above 980 px they stand side
// by side, the memory panel in a column of its own that scrolls by itself;
// below, both scroll together, the startup panel under the memory one. The
// figures and the startup list live in their notifiers; the last memory
// run's result is the page's own.
Item {
    id: page

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    OptimizerPageModel {
        id: optimizerModel
        onToast: (message, error) => Ui.showToast(page, message, error)
    }

    PageScaffold {
        id: scaffold
        objectName: "scaffold"
        anchors.fill: parent

        header: SectionHeader {
            title: I18n.revision, I18n.tr("optimize.title")
            subtitle: I18n.revision, I18n.trPlatform("optimize.subtitle")
        }

        body: Loader {
            id: body
            objectName: "optimizeBody"
            sourceComponent: optimizerModel.sideBySide(width) ? wide : narrow
        }
    }

    Component {
        id: wide

        Item {
            objectName: "sideBySide"

            Flickable {
                id: memoryColumn
                objectName: "memoryColumn"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: 380
                contentHeight: memory.implicitHeight + 24
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                T.ScrollBar.vertical: UiScrollBar {}

                MemoryPanel {
                    id: memory
                    width: memoryColumn.width
                    optimizer: optimizerModel
                }
            }

            StartupPanel {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                anchors.left: memoryColumn.right
                anchors.leftMargin: 18
                anchors.right: parent.right
                optimizer: optimizerModel
            }
        }
    }

    Component {
        id: narrow

        Flickable {
            id: both
            objectName: "stacked"
            contentHeight: stack.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.ScrollBar.vertical: UiScrollBar {}

            Column {
                id: stack
                width: both.width
                spacing: 18

                MemoryPanel {
                    width: stack.width
                    optimizer: optimizerModel
                }

                StartupPanel {
                    width: stack.width
                    height: 520
                    optimizer: optimizerModel
                }
            }
        }
    }
}

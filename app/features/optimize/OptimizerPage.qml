import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Optimize
import Orvane.Ui

// The optimizer: the memory panel (the ring, the figures, the free button
// and the top processes) and the startup panel. Above 980 px they stand side
// by side, the memory panel in a column of its own that scrolls inside its
// card; below, both scroll together to the window's edge, the startup panel
// under the memory one, with room around them for the memory panel's glow.
// The figures and the startup list live in their notifiers; the last memory
// run's result is the page's own.
Item {
    id: page

    readonly property bool sideBySide: optimizerModel.sideBySide(scaffold.width - 2 * scaffold.padding)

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
        footMargin: page.sideBySide ? Theme.style.pageFootMargin : 0

        header: SectionHeader {
            title: I18n.revision, I18n.tr("optimize.title")
            subtitle: I18n.revision, I18n.trPlatform("optimize.subtitle")
        }

        body: Loader {
            id: body
            objectName: "optimizeBody"
            sourceComponent: page.sideBySide ? wide : narrow
        }
    }

    Component {
        id: wide

        Item {
            objectName: "sideBySide"

            MemoryPanel {
                id: memory
                anchors.top: parent.top
                anchors.left: parent.left
                width: 380
                height: Math.min(implicitHeight, parent.height)
                optimizer: optimizerModel
            }

            StartupPanel {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: memory.right
                anchors.leftMargin: 18
                anchors.right: parent.right
                optimizer: optimizerModel
            }
        }
    }

    Component {
        id: narrow

        Item {
            Flickable {
                id: both

                // The gap under the header, where the glow above the memory
                // panel fades out before the view's edge.
                readonly property real glowRoom: 18

                objectName: "stacked"
                anchors.fill: parent
                anchors.leftMargin: -scaffold.padding
                anchors.rightMargin: -scaffold.padding
                anchors.topMargin: -glowRoom
                contentHeight: glowRoom + stack.implicitHeight + Theme.style.pageFootMargin
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                T.ScrollBar.vertical: UiScrollBar {}

                Column {
                    id: stack
                    x: scaffold.padding
                    y: both.glowRoom
                    width: both.width - 2 * scaffold.padding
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
}

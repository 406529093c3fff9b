import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Large
import Orvane.Ui

// The files the filter shows, largest first, in one card: a row per file
// with its size bar against the largest file found. Rows are made as they
// come into sight. The card grows with its rows up to the body's height,
// then scrolls, with its scroll bar in the gap beside it.
Item {
    id: results

    required property LargeFilesPageModel large

    readonly property real rowHeight: 54
    readonly property real rowsHeight: list.count * rowHeight
    readonly property bool scrolls: rowsHeight + 2 * card.padding > height
    // Rows fade in one after another as the list first appears, not while
    // it scrolls later.
    property bool entering: true

    Timer {
        running: true
        interval: 600
        onTriggered: results.entering = false
    }

    GlassCard {
        id: card
        width: parent.width
        height: results.scrolls ? parent.height : results.rowsHeight + 2 * padding
        padding: 8

        ListView {
            id: list
            objectName: "fileList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: results.large.shownItems

            T.ScrollBar.vertical: GutterScrollBar { objectName: "fileListScrollBar"; beside: card }

            delegate: FileRow {
                id: row

                required property int index
                required item
                required selected
                required property string path
                required property double size

                width: ListView.view.width
                height: results.rowHeight
                toggleAction: () => results.large.toggle(path)
                revealAction: () => results.large.reveal(path)
                keepAction: () => results.large.alwaysKeep(path)
                onActiveFocusChanged: if (activeFocus) ListView.view.positionViewAtIndex(index, ListView.Contain)
                Component.onCompleted: if (results.entering) fadeIn.start()

                trailing: SegmentBar {
                    objectName: "sizeBar"
                    implicitWidth: 90
                    implicitHeight: 6
                    segments: {
                        const bar = results.large.sizeBar(row.size);
                        return [{ value: bar.filled, color: Theme.sky },
                                { value: bar.empty, color: "transparent" }];
                    }
                }

                SequentialAnimation {
                    id: fadeIn
                    PropertyAction { target: row; property: "opacity"; value: 0 }
                    PauseAnimation { duration: 12 * (Math.max(0, row.index) % 30) }
                    NumberAnimation { target: row; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutCubic }
                }
            }
        }
    }
}

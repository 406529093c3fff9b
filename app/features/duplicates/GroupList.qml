import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// The groups of identical files, one card each, in the order of the result.
// Cards are made as they come into sight, so thousands of groups cost no
// more than a screenful. The list's end leaves room for the selection bar.
ListView {
    id: list

    required property DuplicatesPageModel dupes
    property real bottomInset: 0
    // Cards fade in one after another as the list first appears, not while
    // it scrolls later.
    property bool entering: true

    // Scrolls so that `item`, a part of a card, is wholly in sight above the
    // selection bar.
    function bringIntoView(item) {
        const top = item.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + item.height;
        const shown = list.height - list.bottomInset;
        if (top < list.contentY)
            list.contentY = top;
        else if (bottom > list.contentY + shown)
            list.contentY = bottom - shown;
    }

    objectName: "groupList"
    clip: true
    spacing: 12
    boundsBehavior: Flickable.StopAtBounds
    model: DuplicatesNotifier.groups
    reuseItems: true

    T.ScrollBar.vertical: UiScrollBar {}

    Timer {
        running: true
        interval: 900
        onTriggered: list.entering = false
    }

    footer: Item {
        width: 1
        height: list.bottomInset
    }

    delegate: GroupCard {
        width: ListView.view.width
        dupes: list.dupes
        entering: list.entering
        onRowFocused: row => list.bringIntoView(row)
    }
}

import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Duplicates
import Orvane.Ui

// The groups of identical files, one card each, in the order of the result.
// Cards are made as they come into sight, so thousands of groups cost no
// more than a screenful.
ListView {
    id: list

    required property DuplicatesPageModel dupes
    // Cards fade in one after another as the list first appears, not while
    // it scrolls later.
    property bool entering: true

    // Scrolls so that `item`, a part of a card, is wholly in sight.
    function bringIntoView(item) {
        const top = item.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + item.height;
        if (top < list.contentY)
            list.contentY = top;
        else if (bottom > list.contentY + list.height)
            list.contentY = bottom - list.height;
    }

    objectName: "groupList"
    clip: true
    spacing: 12
    boundsBehavior: Flickable.StopAtBounds
    model: DuplicatesNotifier.groups
    reuseItems: true

    T.ScrollBar.vertical: GutterScrollBar { beside: list }

    Timer {
        running: true
        interval: 900
        onTriggered: list.entering = false
    }

    delegate: GroupCard {
        width: ListView.view.width
        dupes: list.dupes
        entering: list.entering
        onRowFocused: row => list.bringIntoView(row)
    }
}

import QtQuick

// Scrolls `flickable` so that the control holding keyboard focus inside it
// is fully in view. Put one inside the flickable's parent, or anywhere, and
// name the flickable.
Item {
    id: keeper

    property Flickable flickable: null
    property real margin: 8

    function inside(item) {
        for (let at = item; at; at = at.parent)
            if (at === keeper.flickable.contentItem) return true;
        return false;
    }

    function reveal(item) {
        const view = keeper.flickable;
        if (!view || !item || !inside(item)) return;
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height);
        let y = view.contentY;
        if (box.y + box.height > y + view.height) y = box.y + box.height - view.height + keeper.margin;
        if (box.y < y) y = box.y - keeper.margin;
        const last = Math.max(view.originY, view.originY + view.contentHeight - view.height);
        view.contentY = Math.max(view.originY, Math.min(y, last));
    }

    Connections {
        target: keeper.flickable ? keeper.flickable.Window.window : null

        function onActiveFocusItemChanged() {
            keeper.reveal(keeper.flickable.Window.window.activeFocusItem);
        }
    }
}

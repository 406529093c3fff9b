import QtQuick
import Orvane.Core
import Orvane.Disk
import Orvane.Ui

// The map of the shown folder: the painted tiles, a screen reader's view of
// each tile, and the hover card of the current tile. Another folder fades
// in over 250 ms.
Item {
    id: view

    required property DiskPageModel disk

    // Delete what is chosen (the page confirms it).
    signal deleteRequested()

    // The child whose tile is current, -1 for none.
    readonly property int current: treemap.current

    anchors.fill: parent

    // A tile's menu: show it in the file manager, keep it for good, or
    // delete it (the chosen items when it is one of them, else the tile
    // alone).
    function openMenu(child, at) {
        const entries = [];
        if (view.disk.canReveal(child))
            entries.push({ text: I18n.tr("common.reveal"), iconName: "open_in_new",
                           action: () => view.disk.reveal(child) });
        if (view.disk.canSelect(child))
            entries.push({ text: I18n.tr("common.alwaysKeep"), iconName: "shield",
                           action: () => view.disk.alwaysKeep(child) });
        if (view.disk.canSelect(child))
            entries.push({ text: I18n.tr("common.delete"), iconName: "delete_outline", danger: true,
                           action: () => {
                               if (!view.disk.isSelected(child)) view.disk.chooseOnly(child);
                               view.deleteRequested();
                           } });
        if (entries.length === 0) return;
        menu.entries = entries;
        menu.x = Math.min(at.x, view.width - menu.implicitWidth);
        menu.y = Math.min(at.y, view.height - menu.implicitHeight);
        menu.open();
    }

    ContextMenu {
        id: menu
        objectName: "tileMenu"
    }

    Treemap {
        id: treemap
        objectName: "treemap"
        anchors.fill: parent
        model: view.disk

        Accessible.role: Accessible.Pane
        Accessible.name: (I18n.revision, treemap.current >= 0 ? view.disk.childAccessibleName(treemap.current)
                                                              : view.disk.shownPath)

        onOpenRequested: child => view.disk.open(child)
        onToggleRequested: child => view.disk.toggle(child)
        onDeleteRequested: view.deleteRequested()
        onMenuRequested: (child, at) => view.openMenu(child, at)
        onUpRequested: view.disk.up()

        Connections {
            target: view.disk
            function onShownChanged() { fade.restart(); }
        }

        NumberAnimation on opacity {
            id: fade
            from: 0
            to: 1
            duration: 250
        }

        FocusRing {
            target: treemap
            inset: 1
        }
    }

    Repeater {
        model: treemap.tiles

        Item {
            required property var modelData

            objectName: "tile"
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            Accessible.role: view.disk.canOpen(modelData.child) ? Accessible.Button : Accessible.StaticText
            Accessible.name: (I18n.revision, view.disk.selectedCount, view.disk.childAccessibleName(modelData.child))
            Accessible.checkable: view.disk.canSelect(modelData.child)
            Accessible.checked: (view.disk.selectedCount, view.disk.isSelected(modelData.child))
            Accessible.onPressAction: view.disk.open(modelData.child)
            Accessible.onToggleAction: view.disk.toggle(modelData.child)
        }
    }

    HoverCard {
        objectName: "hoverCard"
        visible: treemap.current >= 0
        x: treemap.cardPosition.x
        y: treemap.cardPosition.y
        swatch: treemap.currentColor
        name: (I18n.revision, view.disk.childName(treemap.current))
        detail: (I18n.revision, view.disk.childDetail(treemap.current))
        path: view.disk.childPath(treemap.current)
    }
}

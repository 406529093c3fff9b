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

    anchors.fill: parent

    Treemap {
        id: treemap
        objectName: "treemap"
        anchors.fill: parent
        model: view.disk

        Accessible.role: Accessible.Pane
        Accessible.name: (I18n.revision, treemap.current >= 0 ? view.disk.childAccessibleName(treemap.current)
                                                              : view.disk.shownPath)

        onOpenRequested: child => view.disk.open(child)
        onRevealRequested: child => view.disk.reveal(child)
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
            Accessible.name: (I18n.revision, view.disk.childAccessibleName(modelData.child))
            Accessible.onPressAction: view.disk.open(modelData.child)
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

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// One selectable file or folder: check box, icon, name over path, an
// optional trailing view, the date, the size and, under the pointer, the
// reveal and "Always keep" buttons. A tap anywhere else on the row toggles
// it; a right click, the Menu key or Shift+F10 opens a menu of the same
// actions. `item` is a FileItem.
Item {
    id: row

    property var item
    property bool selected: false
    property var toggleAction: null
    property var revealAction: null
    property var keepAction: null
    property var subtitle: null
    property Item trailing: null
    property bool dense: false

    readonly property bool hovered: hover.hovered
    // The reveal button shows under the pointer, and for the keyboard while
    // the row or the button itself has focus.
    readonly property bool revealShown: hovered || activeFocus || reveal.activeFocus || keep.activeFocus
    readonly property bool showsDate: UiRules.fileRowShowsDate(item.modified, dense)

    implicitHeight: dense ? 44 : 54
    implicitWidth: 600
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: (I18n.revision, UiRules.fileRowAccessibleName(item.name, item.size, selected))
    Accessible.description: (I18n.revision, UiRules.spokenName([item.path, showsDate ? UiRules.fileRowDate(item.modified) : ""]))
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onToggleAction: toggle()
    Accessible.onPressAction: toggle()
    Keys.onSpacePressed: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
    Keys.onMenuPressed: openMenu(Qt.point(width / 2, height / 2))
    Keys.onPressed: event => {
        if (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)) {
            openMenu(Qt.point(width / 2, height / 2));
            event.accepted = true;
        }
    }

    function toggle() {
        if (typeof toggleAction === "function") toggleAction();
    }

    function openMenu(at) {
        const entries = [];
        if (typeof revealAction === "function")
            entries.push({ text: I18n.tr("common.reveal"), iconName: "open_in_new", action: revealAction });
        if (typeof keepAction === "function")
            entries.push({ text: I18n.tr("common.alwaysKeep"), iconName: "shield", action: keepAction });
        if (entries.length === 0) return;
        menuLoader.active = true;
        const menu = menuLoader.item;
        menu.entries = entries;
        menu.x = Math.min(at.x, width - menu.implicitWidth);
        menu.y = Math.min(at.y, height);
        menu.open();
    }

    // Made on first use: most rows never open their menu.
    Loader {
        id: menuLoader
        active: false
        sourceComponent: ContextMenu {
            objectName: "rowMenu"
            onClosed: if (row.visible) row.forceActiveFocus()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.07)
             : row.hovered ? Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g, Theme.vel.textPrimary.b, 0.03)
             : "transparent"

        Behavior on color { ColorAnimation { duration: 120 } }
    }

    FocusRing {
        target: row
        radius: 12
        inset: 1
    }

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => mouse.button === Qt.RightButton ? row.openMenu(Qt.point(mouse.x, mouse.y))
                                                            : row.toggle()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 10

        CheckSquare {
            activeFocusOnTab: false
            Accessible.ignored: true // the row says whether it is selected
            checked: row.selected
            toggleAction: row.toggleAction
        }

        Icon {
            name: UiRules.fileRowIcon(row.item.isDir, row.item.ext)
            size: 20
            color: row.item.isDir ? Theme.amber : Theme.vel.textSecondary
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            FractionalText {
                Layout.fillWidth: true
                text: row.item.name
                // Set, so that it mirrors: a Latin name starts at the icon in Persian too.
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textPrimary
                pixelSize: 13.5
                weight: 600
                elide: Text.ElideRight
                maximumLineCount: 1
                Accessible.ignored: true // the row's name
            }

            FractionalText {
                Layout.fillWidth: true
                text: UiRules.fileRowSubtitle(row.subtitle, row.item.path)
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textFaint
                pixelSize: 11.5
                // A path gives way from its front: the end names the file.
                elide: Text.ElideLeft
                maximumLineCount: 1
                Accessible.ignored: true // the row's description
            }
        }

        ViewSlot {
            view: row.trailing
        }

        Text {
            Layout.preferredWidth: 90
            visible: row.showsDate
            horizontalAlignment: Text.AlignRight
            text: I18n.revision, row.showsDate ? UiRules.fileRowDate(row.item.modified) : ""
            color: Theme.vel.textFaint
            font.pixelSize: 12
        }

        // A column of its own in full rows, where sizes line up under the
        // date; a dense row leaves the name all the room its size does not take.
        Text {
            Layout.preferredWidth: row.dense ? implicitWidth : 84
            horizontalAlignment: Text.AlignRight
            text: I18n.revision, UiRules.fileRowSize(row.item.size)
            color: Theme.vel.textPrimary
            font.pixelSize: 13
            font.weight: 700
        }

        IconGhostButton {
            id: reveal
            objectName: "revealButton"
            iconName: "open_in_new"
            side: 28
            accessibleName: I18n.revision, I18n.tr("common.reveal")
            tapAction: row.revealAction
            visible: typeof row.revealAction === "function"
            enabled: row.revealShown
            opacity: row.revealShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 120 } }
        }

        IconGhostButton {
            id: keep
            objectName: "keepButton"
            iconName: "shield"
            side: 28
            accessibleName: I18n.revision, I18n.tr("common.alwaysKeep")
            tapAction: row.keepAction
            visible: typeof row.keepAction === "function"
            enabled: row.revealShown
            opacity: row.revealShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }
}

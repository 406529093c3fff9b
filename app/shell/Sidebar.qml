import QtQuick
import Orvane.Core
import Orvane.Ui

// The column of destinations on the leading side of the window: the header,
// the tools in their groups, the system disk block, and settings and about
// at the bottom. `systemDisk` is the summary's system disk, or null while
// there is none (the block is then left out). When the window is too short
// for every destination, the list scrolls: its scroll bar stays in sight, and
// the current destination and the one with keyboard focus are scrolled into
// view.
Item {
    id: sidebar

    property var systemDisk: null
    // Made the first time the list does not fit: a window tall enough for
    // every destination, the usual case, reads no scroll bar at start.
    property Item scrollBar: null
    // While the window is being built, the list has no height of its own yet.
    readonly property bool listOverflows: destinations.height > 0
                                          && destinations.contentHeight > destinations.height

    onListOverflowsChanged: {
        if (!listOverflows || scrollBar) return;
        scrollBar = Qt.createComponent(Qt.resolvedUrl("DestinationsScrollBar.qml"))
                      .createObject(destinations, { view: destinations });
    }

    implicitWidth: 236

    Rectangle {
        anchors.fill: parent
        color: Theme.vel.sidebar
        opacity: Theme.style.sidebarOpacity
    }

    Rectangle {
        objectName: "trailingBorder"
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.vel.border
    }

    Column {
        id: top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 14

        SidebarHeader {
            width: parent.width
        }
    }

    Flickable {
        id: destinations
        objectName: "destinations"
        anchors.top: top.bottom
        anchors.bottom: bottom.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        contentWidth: width
        contentHeight: tools.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: tools
            anchors.left: parent.left
            anchors.right: parent.right
            // Room for the scroll bar, only when it shows.
            anchors.rightMargin: sidebar.scrollBar && sidebar.scrollBar.visible ? sidebar.scrollBar.width + 2 : 0
            spacing: 3

            NavItem { width: parent.width; section: AppSection.Dashboard; labelKey: "nav.dashboard"; iconName: "dashboard" }
            GroupLabel { width: parent.width; labelKey: "nav.smart" }
            NavItem { width: parent.width; section: AppSection.Junk; labelKey: "nav.junk"; iconName: "auto_delete" }
            NavItem { width: parent.width; section: AppSection.Large; labelKey: "nav.large"; iconName: "sd_storage" }
            NavItem { width: parent.width; section: AppSection.Duplicates; labelKey: "nav.duplicates"; iconName: "copy_all" }
            NavItem { width: parent.width; section: AppSection.Apps; labelKey: "nav.apps"; iconName: "apps" }
            GroupLabel { width: parent.width; labelKey: "dashboard.system" }
            NavItem { width: parent.width; section: AppSection.Optimize; labelKey: "nav.optimize"; iconName: "bolt" }
            NavItem { width: parent.width; section: AppSection.Disk; labelKey: "nav.disk"; iconName: "pie_chart" }
        }
    }

    FocusScroll {
        id: keeper
        flickable: destinations
    }

    // The current destination stays in sight: on every change of it and of
    // the list's height (a shorter window).
    function revealCurrent() {
        for (let i = 0; i < tools.children.length; ++i)
            if (tools.children[i].current) keeper.reveal(tools.children[i]);
    }

    Connections {
        target: NavNotifier
        function onSectionChanged() { Qt.callLater(sidebar.revealCurrent); }
    }

    Connections {
        target: destinations
        function onHeightChanged() { Qt.callLater(sidebar.revealCurrent); }
    }

    Column {
        id: bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        spacing: 3

        Loader {
            objectName: "diskBlockSlot"
            width: parent.width
            active: sidebar.systemDisk !== null && sidebar.systemDisk !== undefined
            visible: active
            sourceComponent: SystemDiskBlock {
                disk: sidebar.systemDisk
            }
        }

        Item { width: 1; height: 9 }

        Rectangle {
            objectName: "divider"
            width: parent.width
            height: 1
            color: Theme.vel.border
        }

        Item { width: 1; height: 9 }

        NavItem { width: parent.width; section: AppSection.Settings; labelKey: "nav.settings"; iconName: "tune" }
        NavItem { width: parent.width; section: AppSection.About; labelKey: "nav.about"; iconName: "info_outline" }
    }
}

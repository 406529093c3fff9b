import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Optimize
import Orvane.Ui

// One startup item: a rocket tile in its kind's colour, the name over the
// kind and path (left to right), a lock when changing it needs an
// administrator, the switch (which moves only when the host confirmed) and
// the remove button, which asks first. Rows fade in one after another.
Item {
    id: row

    required property OptimizerPageModel optimizer
    required property int index
    required property string name
    required property string path
    required property string kind
    required property bool editable
    // The StartupItem; its `enabled` is read from here, since an item's own
    // `enabled` means whether it takes input.
    required property var item

    readonly property color tint: optimizer.kindColor(kind)
    readonly property string adminText: (I18n.revision, I18n.trPlatform("optimize.requiresAdmin"))

    objectName: "startup_" + name
    implicitHeight: 60
    opacity: 0

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 15 * (Math.max(0, row.index) % 30) }
        NumberAnimation { target: row; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }

    function askToRemove() {
        const dialog = removeDialog.createObject(row);
        dialog.finished.connect(confirmed => {
            dialog.destroy();
            if (confirmed) row.optimizer.remove(row.item);
        });
        dialog.open();
    }

    Component {
        id: removeDialog

        RemoveStartupDialog { name: row.name }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 12

        Rectangle {
            width: 36
            height: 36
            radius: 10
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.15)

            Icon {
                anchors.centerIn: parent
                name: "rocket"
                size: 18
                color: row.tint
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            UiText {
                Layout.fillWidth: true
                text: row.name
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textPrimary
                font.pixelSize: 14
                font.weight: 600
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            // The path is shortened once, from its front, to the room the
            // kind's label leaves: the file's name stays in sight.
            UiText {
                id: detail
                objectName: "detail"
                Layout.fillWidth: true
                text: (I18n.revision, row.optimizer.startupDetail(row.kind, fittedPath.elidedText))
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textFaint
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1

                TextMetrics {
                    id: lead
                    font: detail.font
                    text: (I18n.revision, row.optimizer.startupLead(row.kind, row.path))
                }

                TextMetrics {
                    id: fittedPath
                    font: detail.font
                    text: row.optimizer.startupPath(row.path)
                    elide: Text.ElideLeft
                    elideWidth: Math.max(0, detail.width - lead.advanceWidth - 1)
                }
            }
        }

        Icon {
            id: lock
            objectName: "lock"
            visible: !row.editable
            name: "lock"
            size: 18
            color: Theme.vel.textFaint

            HoverHandler { id: lockHover }

            UiToolTip {
                text: row.adminText
                visible: lockHover.hovered
            }
        }

        StartupSwitch {
            objectName: "switch"
            checked: row.item.enabled
            accessibleName: row.name
            accessibleDescription: row.editable ? "" : row.adminText
            toggleAction: () => row.optimizer.setEnabled(row.item, !row.item.enabled)
        }

        IconGhostButton {
            objectName: "removeButton"
            iconName: "delete_outline"
            iconColor: Theme.danger
            side: 34
            tooltip: I18n.revision, I18n.tr("common.remove")
            accessibleName: tooltip + " " + row.name
            tapAction: () => row.askToRemove()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The bottom bar of the tools with selections: what is selected, select and
// deselect buttons, and the action, which cannot be pressed while nothing is
// selected or while `busy`. While busy with a `progress` (the ScanProgress
// of the deletion: path position, bytes freed so far), the text says how far
// the clean has come. It stands at the page's foot under the list it acts
// on, never over it.
Item {
    id: bar

    property double count: 0
    property double bytes: 0
    property string actionLabel
    property var action: null
    property var selectAllAction: null
    property var deselectAllAction: null
    property bool busy: false
    property var progress: null

    readonly property bool showsProgress: busy && progress !== null && progress !== undefined

    implicitHeight: 64
    implicitWidth: row.implicitWidth + 32

    SoftShadow {
        anchors.fill: parent
        radius: 20
        blur: 30
        offsetY: 10
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Qt.rgba(Theme.vel.surface.r, Theme.vel.surface.g, Theme.vel.surface.b,
                       Theme.isDark ? 0.85 : 0.9)
        border.width: 1
        border.color: Theme.vel.border
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 12
        spacing: 10

        UiText {
            objectName: "selectionText"
            Layout.fillWidth: true
            text: I18n.revision, bar.showsProgress
                  ? UiRules.cleaningText(bar.progress.count, bar.count, bar.progress.bytes)
                  : UiRules.selectionText(bar.count, bar.bytes)
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.bodyMedium
            font.weight: 600
            elide: Text.ElideRight
        }

        GhostButton {
            visible: typeof bar.selectAllAction === "function"
            compact: true
            text: I18n.revision, I18n.tr("common.selectAll")
            tapAction: bar.selectAllAction
        }

        GhostButton {
            compact: true
            text: I18n.revision, I18n.tr("common.deselectAll")
            tapAction: bar.deselectAllAction
        }

        GradientButton {
            objectName: "selectionAction"
            text: bar.actionLabel
            iconName: "cleaning_services"
            gradient: Theme.accentGradient
            busy: bar.busy
            pressAction: UiRules.selectionHasAction(bar.count) ? bar.action : null
        }
    }
}

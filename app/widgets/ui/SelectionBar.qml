import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Orvane.Core
import Orvane.Ui

// The bottom bar of the tools with selections: what is selected, select and
// deselect buttons, and the action, which cannot be pressed while nothing is
// selected or while `busy`. While busy with a `progress` (the ScanProgress
// of the deletion: path position, bytes freed so far), the text says how far
// the clean has come. With a `backdrop` (the view under the bar) the bar
// blurs what it covers, where the renderer can.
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
    property Item backdrop: null

    readonly property bool showsProgress: busy && progress !== null && progress !== undefined

    readonly property bool canBlur: backdrop !== null && GraphicsInfo.api !== GraphicsInfo.Software

    implicitHeight: 64
    implicitWidth: row.implicitWidth + 32

    SoftShadow {
        anchors.fill: parent
        radius: 20
        blur: 30
        offsetY: 10
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    Item {
        anchors.fill: parent
        visible: bar.canBlur
        layer.enabled: bar.canBlur
        layer.effect: OpacityMask {
            maskSource: Rectangle { width: bar.width; height: bar.height; radius: 20 }
        }

        ShaderEffectSource {
            id: behind
            objectName: "blurSource"
            anchors.fill: parent
            visible: false
            sourceItem: bar.canBlur ? bar.backdrop : null
            // mapToItem() alone is read once: naming the positions that move
            // the bar or the backdrop (a resize, a taller header) keeps the
            // blurred part the part under the bar.
            sourceRect: bar.canBlur ? (bar.y, bar.parent ? bar.parent.y : 0, bar.backdrop.y, bar.backdrop.height,
                                       bar.mapToItem(bar.backdrop, 0, 0, bar.width, bar.height))
                                    : Qt.rect(0, 0, 0, 0)
            live: true
        }

        FastBlur {
            anchors.fill: parent
            source: behind
            radius: 48
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        // Without a blur (the software renderer) what lies under the bar
        // would show sharp through it: the fill is then nearly opaque.
        color: Qt.rgba(Theme.vel.surface.r, Theme.vel.surface.g, Theme.vel.surface.b,
                       bar.canBlur ? (Theme.isDark ? 0.85 : 0.9) : 0.97)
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

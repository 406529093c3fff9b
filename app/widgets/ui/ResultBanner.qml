import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// The report of a finished clean: what was freed and what failed, with the
// permission hint (and an optional detail) when something failed. Danger
// form when nothing was freed and something failed; success form otherwise.
// A clean that kept its items in the Recycle Bin may give a headline in
// place of the message, a note under it, and an Undo action.
Item {
    id: banner

    property double freed: 0
    property double failed: 0
    property var closeAction: null
    property string detail
    property string headline
    property string note
    property var undoAction: null
    property bool undoBusy: false

    readonly property bool danger: UiRules.bannerIsDanger(freed, failed)
    readonly property color formColor: danger ? Theme.danger : Theme.accent
    readonly property string message: headline !== "" ? headline
                                                       : (I18n.revision, UiRules.bannerMessage(freed, failed))
    readonly property string hint: (I18n.revision, UiRules.bannerHint(failed, detail))

    // A screen reader speaks the report as it appears.
    Accessible.role: Accessible.AlertMessage
    Accessible.name: (I18n.revision, UiRules.spokenName([message, note, hint]))

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 28
    opacity: 0
    transform: Translate { id: slide; y: -10 }

    ParallelAnimation {
        running: true
        NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: slide; property: "y"; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }

    GradientRect {
        anchors.fill: parent
        radius: 16
        colors: [Qt.rgba(banner.formColor.r, banner.formColor.g, banner.formColor.b, 0.18),
                 Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, banner.danger ? 0.04 : 0.1)]
        borderWidth: 1
        borderColor: Qt.rgba(banner.formColor.r, banner.formColor.g, banner.formColor.b, 0.4)
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 10
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignTop
            name: banner.danger ? "lock_outline" : "auto_awesome"
            size: 20
            color: banner.danger ? Theme.danger : Theme.mint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: banner.message
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.bodyMedium
                font.weight: 600
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "bannerNote"
                Layout.fillWidth: true
                visible: banner.note !== ""
                text: banner.note
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
                wrapMode: Text.Wrap
            }

            Text {
                Layout.fillWidth: true
                visible: banner.hint !== ""
                text: banner.hint
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodySmall
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
            }
        }

        GhostButton {
            objectName: "undoButton"
            Layout.alignment: Qt.AlignVCenter
            visible: typeof banner.undoAction === "function" || banner.undoBusy
            compact: true
            iconName: "undo"
            text: I18n.revision, I18n.tr("common.undo")
            tapAction: banner.undoBusy ? null : banner.undoAction
        }

        IconGhostButton {
            Layout.alignment: Qt.AlignTop
            iconName: "close"
            side: 28
            accessibleName: I18n.revision, I18n.tr("common.close")
            tapAction: banner.closeAction
        }
    }
}

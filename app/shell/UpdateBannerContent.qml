import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// What the update banner shows while it has an update to tell of: its own
// document, so that a start without an update reads none of it. It enters
// as it is made.
Rectangle {
    id: box

    required property Item banner

    implicitHeight: row.implicitHeight + 16
    height: implicitHeight
    radius: 16
    color: Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0.10)
    border.width: 1
    border.color: Qt.rgba(Theme.sky.r, Theme.sky.g, Theme.sky.b, 0.35)

    transform: Translate { id: slide }

    Component.onCompleted: entrance.start()

    ParallelAnimation {
        id: entrance
        NumberAnimation { target: box; property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
        NumberAnimation { target: slide; property: "y"; from: -10; to: 0; duration: 320; easing.type: Easing.OutCubic }
    }

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 14
        anchors.rightMargin: 10
        spacing: 10

        Icon {
            name: "update"
            size: 20
            color: Theme.sky
        }

        UiText {
            objectName: "message"
            Layout.fillWidth: true
            text: box.banner.message
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.vel.textPrimary
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        IconGhostButton {
            objectName: "notesButton"
            visible: box.banner.notes !== ""
            iconName: "notes"
            tooltip: I18n.revision, I18n.tr("update.changelog")
            tapAction: () => box.banner.openNotes()
        }

        GradientButton {
            objectName: "downloadButton"
            text: I18n.revision, I18n.tr("update.download")
            iconName: "download"
            pressAction: box.banner.info.url !== "" ? () => box.banner.notifier.openDownload() : null
        }

        IconGhostButton {
            objectName: "closeButton"
            visible: !box.banner.info.mandatory
            iconName: "close"
            tapAction: () => box.banner.close()
        }
    }
}

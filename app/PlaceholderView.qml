import QtQuick
import Orvane.Core

// Stands where the navigation shell will: proves the theme, the language and
// its direction, and the host wiring with the system disk's free space.
Item {
    Row {
        id: brand
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 24
        spacing: 12

        Image {
            source: "qrc:/Orvane/assets/branding/logo_square_512.png"
            sourceSize: Qt.size(40, 40)
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.left: parent.left
                text: "Orvane"
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.titleMedium
                font.weight: Font.ExtraBold
            }
            Text {
                anchors.left: parent.left
                text: I18n.revision, I18n.tr("app.tagline")
                color: Theme.vel.textFaint
                font.pixelSize: Theme.style.bodySmall
            }
        }
    }

    Column {
        readonly property bool diskKnown: SystemInfoNotifier.hasValue
                                          && SystemInfoNotifier.value.hasSystemDisk
        readonly property var disk: SystemInfoNotifier.value.systemDisk

        anchors.centerIn: parent
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.revision, I18n.tr("dashboard.storage")
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.titleSmall
            font.weight: Font.DemiBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: I18n.revision, parent.diskKnown ? parent.disk.name
                                                  : SystemInfoNotifier.error !== ""
                                                    ? I18n.tr("common.error") + ": " + SystemInfoNotifier.error
                                                    : I18n.tr("common.loading")
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.headlineSmall
            font.weight: Font.ExtraBold
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: parent.diskKnown
            text: I18n.revision, Fmt.fmtBytes(parent.disk.free) + " " + I18n.tr("common.free")
            color: Theme.accent
            font.pixelSize: Theme.style.titleMedium
            font.weight: Font.Bold
        }
    }
}

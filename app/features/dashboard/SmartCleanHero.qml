import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Dashboard
import Orvane.Ui

// The smart clean card: title and hint, the large button that leads to the
// junk scan, when the user last cleaned and how much was freed in all, and
// the logo floating on the trailing side.
GlassCard {
    id: hero

    required property DashboardModel dashboard

    padding: 28

    RowLayout {
        width: parent.width
        spacing: 24

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            UiText {
                Layout.fillWidth: true
                text: I18n.revision, I18n.tr("nav.smart")
                color: Theme.vel.textPrimary
                font.pixelSize: Theme.style.headlineMedium
                font.weight: 800
                font.letterSpacing: Theme.isRtl ? 0 : -0.5 // spacing would break Persian letters apart
                elide: Text.ElideRight
            }

            UiText {
                Layout.fillWidth: true
                text: I18n.revision, I18n.tr("dashboard.smartScanHint")
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.bodyMedium
                wrapMode: Text.Wrap
            }

            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 10
                spacing: 20

                GradientButton {
                    objectName: "smartCleanButton"
                    large: true
                    iconName: "auto_awesome"
                    text: hero.dashboard.smart.label
                    busy: hero.dashboard.smart.busy
                    pressAction: () => hero.dashboard.smartClean()
                }

                Item {
                    width: lines.implicitWidth
                    height: 52

                    Column {
                        id: lines
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        UiText {
                            objectName: "lastCleanedText"
                            text: hero.dashboard.smart.lastCleaned
                            color: Theme.vel.textSecondary
                            font.pixelSize: Theme.style.bodySmall + 1
                        }

                        UiText {
                            objectName: "totalFreedText"
                            text: hero.dashboard.smart.totalFreed
                            color: Theme.vel.textPrimary
                            font.pixelSize: Theme.style.bodySmall + 1
                            font.weight: 600
                        }
                    }
                }
            }
        }

        Image {
            id: logo
            Layout.preferredWidth: 132
            Layout.preferredHeight: 132
            Layout.alignment: Qt.AlignVCenter
            source: "qrc:/orvane/branding/logo_512.png"
            sourceSize: Qt.size(264, 264)
            smooth: true
            mipmap: true
            Accessible.ignored: true
            // Floats 10 pixels up and back down, 2.6 s each way.
            transform: Translate {
                y: -10 * (1 - Math.cos(2 * Math.PI * Motion.ornamentTime / 5.2)) / 2
            }
        }
    }
}

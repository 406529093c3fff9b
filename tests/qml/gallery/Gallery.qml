import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Orvane.Core
import Orvane.Ui

// Every shared component on one canvas, for looking at in both themes and
// both languages. With `dialogs`, the delete confirmation, the Recycle Bin
// warning and a toast are open over it.
Window {
    id: window
    width: 1280
    height: 1320
    visible: true
    color: Theme.vel.background

    property bool dialogs: false

    readonly property var sampleFile: ({ path: "/home/sam/Videos/holiday/2023/summer-trip-final-cut.mp4",
                                         name: "summer-trip-final-cut.mp4", ext: "mp4", size: 4831838208,
                                         modified: Date.now() / 1000 - 86400 * 3, isDir: false })
    readonly property var sampleFolder: ({ path: "/home/sam/.cache/thumbnails", name: "thumbnails",
                                           ext: "", size: 73400320, modified: 0, isDir: true })
    readonly property var samplePdf: ({ path: "/home/sam/Documents/report.pdf", name: "report.pdf",
                                        ext: "pdf", size: 1536, modified: Date.now() / 1000 - 86400 * 45,
                                        isDir: false })

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: Theme.isRtl
        LayoutMirroring.childrenInherit: true

        AmbientBackground { anchors.fill: parent }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 28
            spacing: 18

            SectionHeader {
                Layout.fillWidth: true
                title: I18n.tr("junk.title")
                subtitle: I18n.tr("junk.subtitle")
                trailing: GhostButton { compact: true; text: I18n.tr("common.rescan"); iconName: "refresh"; tapAction: () => {} }
            }

            RowLayout {
                spacing: 10
                FolderPill { path: "/home/sam/Videos/holiday/2023"; tapAction: () => {} }
                FolderPill { path: ""; tapAction: () => {} }
                FolderPill { path: "/srv/disabled"; enabled: false }
                Chip2 { text: "100 " + I18n.tr("common.mb"); selected: true; tapAction: () => {} }
                Chip2 { text: "500 " + I18n.tr("common.mb"); tapAction: () => {} }
                Chip2 { text: I18n.tr("dupes.keepNewest"); color: Theme.violet; iconName: "new_releases"; tapAction: () => {} }
                Chip2 { text: I18n.tr("apps.hideApple"); color: Theme.sky; iconName: "shield"; selected: true }
            }

            RowLayout {
                spacing: 12
                GradientButton { text: I18n.tr("common.scan"); iconName: "radar"; large: true; pressAction: () => {} }
                GradientButton { text: I18n.tr("common.delete"); iconName: "delete_outline"; gradient: Theme.redGradient; pressAction: () => {} }
                GradientButton { text: I18n.tr("common.scan"); iconName: "radar"; busy: true; pressAction: () => {} }
                GradientButton { text: I18n.tr("common.scan"); iconName: "radar" }
                GhostButton { text: I18n.tr("common.rescan"); iconName: "refresh"; tapAction: () => {} }
                GhostButton { text: I18n.tr("common.remove"); iconName: "delete_outline"; danger: true; tapAction: () => {} }
                GhostButton { text: I18n.tr("common.stop"); iconName: "stop" }
                IconGhostButton { iconName: "refresh"; tooltip: "x"; tapAction: () => {} }
                IconGhostButton { iconName: "open_in_new"; side: 28; iconColor: Theme.accent }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                GlassCard {
                    Layout.preferredWidth: 380
                    Layout.preferredHeight: 300
                    glow: true
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 12
                        RowLayout {
                            spacing: 8
                            Icon { name: "storage"; size: 18; gradient: Theme.accentGradient }
                            Text { text: I18n.tr("dashboard.storage"); color: Theme.vel.textSecondary; font.weight: 600 }
                        }
                        RowLayout {
                            spacing: 18
                            RingGauge {
                                value: 0.68
                                diameter: 150
                                strokeWidth: 12
                                Text { text: Fmt.fmtPercent(0.68); color: Theme.vel.textPrimary; font.pixelSize: 26; font.weight: 800 }
                            }
                            ColumnLayout {
                                spacing: 6
                                AppIcon { app: ({ name: "firefox", icon: "" }); side: 36 }
                                AppIcon { app: ({ name: "تلگرام", icon: "" }); side: 52 }
                            }
                        }
                        SegmentBar {
                            Layout.fillWidth: true
                            implicitHeight: 10
                            segments: [{ value: 3, color: Theme.accent }, { value: 0, color: Theme.danger },
                                       { value: 1, color: Theme.sky }, { value: 0.5, color: Theme.violet }]
                        }
                    }
                }

                HeroState {
                    Layout.preferredWidth: 380
                    iconName: "auto_delete"
                    title: I18n.tr("junk.title")
                    body: I18n.tr("junk.subtitle")
                    action: GradientButton { text: I18n.tr("common.scan"); iconName: "radar"; large: true; pressAction: () => {} }
                    footer: ScanErrorText { width: 380; error: "Permission denied" }
                }

                ScanningView {
                    Layout.preferredWidth: 440
                    title: I18n.tr("common.scanning")
                    progress: ({ task: "junk", path: "/home/sam/.cache/mozilla/firefox/abc.default/cache2/entries/0FA1", count: 1234, bytes: 1536000000 })
                    stopAction: () => {}
                }
            }

            ResultBanner { Layout.fillWidth: true; freed: 5200000; failed: 2; detail: "/var/cache/apt/archives/lock"; closeAction: () => {} }
            ResultBanner { Layout.fillWidth: true; freed: 0; failed: 3; closeAction: () => {} }
            ResultBanner { Layout.fillWidth: true; freed: 73400320; failed: 0; closeAction: () => {} }
            ResultBanner {
                Layout.fillWidth: true; freed: 0; failed: 0; closeAction: () => {}; undoAction: () => {}
                headline: I18n.revision, I18n.trPlatform("common.keptInTrash", { count: Fmt.fmtCount(12), size: Fmt.fmtBytes(73400320) })
            }

            GlassCard {
                Layout.fillWidth: true
                padding: 8
                radius: 18
                tapAction: () => {}
                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0
                    FileRow { Layout.fillWidth: true; item: window.sampleFile; selected: true; toggleAction: () => {}; revealAction: () => {} }
                    FileRow { Layout.fillWidth: true; item: window.sampleFolder; toggleAction: () => {} }
                    FileRow { Layout.fillWidth: true; item: window.samplePdf; dense: true; subtitle: "3 copies"; toggleAction: () => {}
                              trailing: Chip2 { text: "PDF"; color: Theme.amber; selected: true } }
                }
            }

            Item { Layout.fillHeight: true }

            SelectionBar {
                Layout.fillWidth: true
                count: 12
                bytes: 4831838208
                actionLabel: I18n.tr("common.delete")
                action: () => {}
                selectAllAction: () => {}
                deselectAllAction: () => {}
            }
            SelectionBar {
                Layout.fillWidth: true
                count: 0
                bytes: 0
                actionLabel: I18n.tr("junk.cleanSelected")
                action: () => {}
                deselectAllAction: () => {}
            }
        }
    }

    Component.onCompleted: {
        if (!dialogs) return;
        Ui.confirmDelete(contentItem, 4831838208, 12, true);
        Ui.showToast(contentItem, "sam@example.com", false);
    }
}

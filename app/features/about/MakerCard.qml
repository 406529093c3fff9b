import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// Who makes Orvane (the initial in a gradient square, the name in the
// interface's script, the other script under it) and how to reach them.
GlassCard {
    id: card

    required property var about
    // Called with the address once it is on the clipboard.
    property var copied: null

    padding: 22

    ColumnLayout {
        width: parent.width
        spacing: 12

        CapsLabel {
            Layout.fillWidth: true
            text: I18n.revision, I18n.tr("about.developer")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            GradientRect {
                Layout.preferredWidth: 46
                Layout.preferredHeight: 46
                radius: 12
                colors: Theme.accentGradient

                UiText {
                    objectName: "makerInitial"
                    anchors.centerIn: parent
                    text: card.about.makerInitial
                    color: Theme.ink
                    font.pixelSize: 22
                    font.weight: Font.Black
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                UiText {
                    objectName: "makerName"
                    Layout.fillWidth: true
                    text: card.about.makerName
                    // Set, so that it mirrors: either script starts beside the initial.
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textPrimary
                    font.pixelSize: Theme.style.titleMedium
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }

                UiText {
                    objectName: "makerOtherName"
                    Layout.fillWidth: true
                    text: card.about.makerOtherName
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textSecondary
                    font.pixelSize: Theme.style.bodyMedium
                    elide: Text.ElideRight
                }
            }
        }

        CapsLabel {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: I18n.revision, I18n.tr("about.contact")
        }

        // The links read left to right, their icons in one column, the
        // whole block at the start of the card, under its label.
        ColumnLayout {
            spacing: 12
            LayoutMirroring.enabled: false

            LinkRow {
                objectName: "emailRow"
                iconName: "alternate_email"
                text: card.about.email
                openAction: () => card.about.openMail()
                copyAction: () => {
                    card.about.copyEmail();
                    if (typeof card.copied === "function") card.copied(card.about.email);
                }
            }

            LinkRow {
                objectName: "siteRow"
                iconName: "language"
                text: card.about.siteDomain
                openAction: () => card.about.openSite()
            }
        }
    }
}

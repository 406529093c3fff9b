import QtQuick
import Orvane.Core
import Orvane.ScanPage
import Orvane.Ui

// The invitation to scan, centred in the body: the tool's icon, title and
// body text in a resting orb, the scan button (pressable while the model
// can scan) and the page's footer.
Item {
    id: invitation

    required property ScanPageModel model
    property alias iconName: hero.iconName
    property alias title: hero.title
    property alias body: hero.body
    property alias footer: hero.footer

    HeroState {
        id: hero
        objectName: "invitation"
        anchors.centerIn: parent
        width: Math.min(480, parent.width)
        action: GradientButton {
            objectName: "scanButton"
            large: true
            iconName: "radar"
            text: I18n.revision, I18n.tr("common.scan")
            gradient: Theme.accentGradient
            pressAction: invitation.model.canScan ? () => invitation.model.scan() : null
        }
    }
}

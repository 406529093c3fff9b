import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// One card of the settings list: an icon painted with the accent gradient and
// the title, then the group's content below. It slides in `order` steps
// after the page opens.
GlassCard {
    id: group

    property string title
    property string iconName
    property int order: 0
    default property alias groupContent: body.data

    padding: 18
    opacity: 0
    transform: Translate { id: shift; y: 14 }

    EntranceMotion { target: group; shift: shift; order: group.order }

    ColumnLayout {
        width: parent.width
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            Icon {
                name: group.iconName
                size: 18
                gradient: Theme.accentGradient
            }

            UiText {
                Layout.fillWidth: true
                text: group.title
                color: Theme.vel.textSecondary
                font.pixelSize: Theme.style.titleSmall
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
        }

        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}

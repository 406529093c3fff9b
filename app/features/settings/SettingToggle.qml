import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// A setting that is on or off: the label, an optional hint under it, and the
// switch at the row's end. A tap anywhere on the row flips it too.
RowLayout {
    id: row

    property string label
    property string hint
    property bool on: false
    signal flipped(bool on)

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 3

        UiText {
            Layout.fillWidth: true
            text: row.label
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.bodyLarge
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
        }

        UiText {
            objectName: "hint"
            Layout.fillWidth: true
            visible: row.hint !== ""
            text: row.hint
            color: Theme.vel.textFaint
            font.pixelSize: Theme.style.bodySmall
            wrapMode: Text.Wrap
        }

        TapHandler { onTapped: row.flipped(!row.on) }
    }

    SettingSwitch {
        objectName: "switch"
        Layout.alignment: Qt.AlignVCenter
        on: row.on
        Accessible.name: row.label
        onFlipped: on => row.flipped(on)
    }
}

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// A page's title, its optional subtitle, and an optional trailing view at
// the end of the row, aligned to the top.
RowLayout {
    id: header

    property string title
    property string subtitle
    property Item trailing: null

    spacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 4

        UiText {
            Layout.fillWidth: true
            text: header.title
            Accessible.role: Accessible.Heading
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.headlineLarge
            font.weight: 800
            font.letterSpacing: Theme.isRtl ? 0 : -0.5 // spacing would break Persian letters apart
            elide: Text.ElideRight
        }

        UiText {
            Layout.fillWidth: true
            visible: header.subtitle !== ""
            text: header.subtitle
            color: Theme.vel.textSecondary
            font.pixelSize: Theme.style.bodyMedium
            wrapMode: Text.Wrap
        }
    }

    ViewSlot {
        Layout.alignment: Qt.AlignTop
        view: header.trailing
    }
}

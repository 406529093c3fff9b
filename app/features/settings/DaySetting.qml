import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Settings
import Orvane.Ui

// A setting that is a number of days: the label and an optional hint, then
// the day field at the row's end; with `switchable`, a switch before the
// field turns the setting on, and the field counts only while it is on.
// Anchored rather than a row layout: a RowLayout of Qt 6.4 can keep the
// place it gave the field while the label was still wrapping at the page's
// first, narrow width.
Item {
    id: row

    required property SettingsPageModel pageModel
    property string label
    property string hint
    property int days: 0
    property int from: 0
    property bool switchable: false
    property bool on: true
    signal edited(int days)
    signal flipped(bool on)

    implicitHeight: Math.max(texts.implicitHeight, controls.implicitHeight)

    ColumnLayout {
        id: texts
        anchors.left: parent.left
        anchors.right: controls.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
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
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        SettingSwitch {
            objectName: "switch"
            anchors.verticalCenter: parent.verticalCenter
            visible: row.switchable
            on: row.on
            Accessible.name: row.label
            onFlipped: on => row.flipped(on)
        }

        DayCountField {
            objectName: "dayField"
            anchors.verticalCenter: parent.verticalCenter
            pageModel: row.pageModel
            enabled: row.on
            opacity: enabled ? 1 : 0.45
            value: row.days
            from: row.from
            label: row.label
            onEdited: days => row.edited(days)
        }
    }
}

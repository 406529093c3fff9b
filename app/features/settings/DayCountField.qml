import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Settings
import Orvane.Ui

// A number of days between − and +: it shows `value` ("7 days", in the
// language's digits) and reports each change through `edited`; the value
// itself stays with the caller, who brings it into range. Up and Down step
// it; what is typed counts on Enter or when the field is left. A screen
// reader meets one spin box named `label`, its value the count.
Row {
    id: field

    required property SettingsPageModel pageModel
    property int value: 0
    property int from: 0
    property int to: 36500
    property string label
    signal edited(int days)

    spacing: 2

    // Typed text first, so that a step goes from what the user sees.
    function commit() {
        const typed = pageModel.typedDays(input.text, value);
        input.text = input.shown;
        if (typed !== value) edited(typed);
    }

    function step(by) {
        commit();
        edited(value + by);
    }

    IconGhostButton {
        objectName: "fewer"
        anchors.verticalCenter: parent.verticalCenter
        side: 30
        iconName: "remove"
        activeFocusOnTab: false
        enabled: field.enabled && field.value > field.from
        opacity: enabled ? 1 : 0.4
        tapAction: () => field.step(-1)
        Accessible.ignored: true // the spin box's decrease action
    }

    T.TextField {
        id: input
        objectName: "days"

        readonly property string shown: (I18n.revision, field.pageModel.daysText(field.value))
        // Read by screen readers as the spin box's value and range.
        readonly property int value: field.value
        readonly property int minimumValue: field.from
        readonly property int maximumValue: field.to

        implicitWidth: 92
        implicitHeight: 32
        leftPadding: 6
        rightPadding: 6
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.vel.textPrimary
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35)
        selectedTextColor: Theme.vel.textPrimary
        font.pixelSize: 13
        selectByMouse: true
        inputMethodHints: Qt.ImhDigitsOnly

        Accessible.role: Accessible.SpinBox
        Accessible.name: field.label
        Accessible.description: shown
        Accessible.onIncreaseAction: field.step(1)
        Accessible.onDecreaseAction: field.step(-1)
        Keys.onUpPressed: field.step(1)
        Keys.onDownPressed: field.step(-1)

        onShownChanged: text = shown
        Component.onCompleted: text = shown
        onActiveFocusChanged: if (activeFocus) selectAll()
        onEditingFinished: field.commit()

        background: Rectangle {
            radius: 10
            color: Theme.vel.cardFill
            border.width: 1
            border.color: input.activeFocus ? Theme.accent : Theme.vel.border
        }
    }

    IconGhostButton {
        objectName: "more"
        anchors.verticalCenter: parent.verticalCenter
        side: 30
        iconName: "add"
        activeFocusOnTab: false
        enabled: field.enabled && field.value < field.to
        opacity: enabled ? 1 : 0.4
        tapAction: () => field.step(1)
        Accessible.ignored: true // the spin box's increase action
    }
}

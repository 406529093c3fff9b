import QtQuick

// Tells a screen reader `message` each time it changes: the message is an
// alert made anew for each text, and a reader speaks an alert as it appears
// (Qt Quick has no call to announce a text). It takes no room and draws
// nothing. Place it inside the view it speaks for.
Item {
    id: announcer

    property string message

    width: 1
    height: 1

    Repeater {
        model: announcer.message === "" ? [] : [announcer.message]

        Text {
            required property string modelData
            width: 1
            height: 1
            clip: true
            color: "transparent"
            text: modelData
            Accessible.role: Accessible.AlertMessage
            Accessible.name: modelData
        }
    }
}

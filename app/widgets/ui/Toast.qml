import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// A floating message at the foot of the window, 420 wide, for 3 seconds,
// above any bar held at the window's foot; it takes no input from the page
// under it.
T.Popup {
    id: toast

    property string message
    property bool error: false

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height - height - 24 - Ui.footCover(parent.Window.window) : 0
    width: 420
    padding: 14
    leftPadding: 16
    rightPadding: 16
    modal: false
    focus: false
    closePolicy: T.Popup.NoAutoClose
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    // Made for one message (Ui.showToast): it goes once it has faded out.
    onClosed: destroy()

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 180 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 180 }
    }

    Timer {
        running: toast.visible
        interval: 3000
        onTriggered: toast.close()
    }

    background: Rectangle {
        color: Theme.style.toastFill
        radius: Theme.style.toastRadius
        border.width: 1
        border.color: Theme.style.toastBorder
    }

    contentItem: RowLayout {
        spacing: 10

        Icon {
            name: toast.error ? "error_outline" : "check_circle"
            size: 18
            color: toast.error ? Theme.danger : Theme.accent
        }

        UiText {
            Layout.fillWidth: true
            text: toast.message
            Accessible.role: Accessible.AlertMessage
            color: Theme.style.toastText
            font.pixelSize: Theme.style.bodyMedium
            wrapMode: Text.Wrap
        }
    }
}

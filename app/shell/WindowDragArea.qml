import QtQuick

// Pressing here and moving the pointer moves the window: the window system
// takes the move over, as it does for a native title bar.
MouseArea {
    acceptedButtons: Qt.LeftButton
    onPressed: if (Window.window) Window.window.startSystemMove()
}

import QtQuick

// The strip across the top of the content column: nothing but a place to
// take hold of the window.
WindowDragArea {
    implicitHeight: 44
}

import QtQuick

// Invisible grips along the edges and corners of the frameless window;
// pressing one hands the resize over to the window system. The grips keep
// their physical sides whatever the layout direction.
Item {
    id: frame

    readonly property int grip: 6
    readonly property int corner: 12

    anchors.fill: parent
    visible: Window.window !== null && Window.window.visibility === Window.Windowed
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    component Grip: MouseArea {
        required property int edges
        acceptedButtons: Qt.LeftButton
        onPressed: Window.window.startSystemResize(edges)
    }

    Grip {
        edges: Qt.LeftEdge
        cursorShape: Qt.SizeHorCursor
        x: 0; y: frame.corner; width: frame.grip; height: frame.height - 2 * frame.corner
    }
    Grip {
        edges: Qt.RightEdge
        cursorShape: Qt.SizeHorCursor
        x: frame.width - width; y: frame.corner; width: frame.grip; height: frame.height - 2 * frame.corner
    }
    Grip {
        edges: Qt.TopEdge
        cursorShape: Qt.SizeVerCursor
        x: frame.corner; y: 0; width: frame.width - 2 * frame.corner; height: frame.grip
    }
    Grip {
        edges: Qt.BottomEdge
        cursorShape: Qt.SizeVerCursor
        x: frame.corner; y: frame.height - height; width: frame.width - 2 * frame.corner; height: frame.grip
    }
    Grip {
        edges: Qt.LeftEdge | Qt.TopEdge
        cursorShape: Qt.SizeFDiagCursor
        x: 0; y: 0; width: frame.corner; height: frame.corner
    }
    Grip {
        edges: Qt.RightEdge | Qt.BottomEdge
        cursorShape: Qt.SizeFDiagCursor
        x: frame.width - width; y: frame.height - height; width: frame.corner; height: frame.corner
    }
    Grip {
        edges: Qt.RightEdge | Qt.TopEdge
        cursorShape: Qt.SizeBDiagCursor
        x: frame.width - width; y: 0; width: frame.corner; height: frame.corner
    }
    Grip {
        edges: Qt.LeftEdge | Qt.BottomEdge
        cursorShape: Qt.SizeBDiagCursor
        x: 0; y: frame.height - height; width: frame.corner; height: frame.corner
    }
}

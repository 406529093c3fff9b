import QtQuick
import Orvane.Core

// Minimise, maximise or restore, and close, always in this order from left
// to right, whatever the direction of the interface.
Row {
    id: buttons

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    CaptionButton {
        objectName: "captionMinimize"
        iconName: "remove"
        accessibleName: I18n.revision, I18n.tr("shell.minimize")
        onActivated: buttons.Window.window.showMinimized()
    }

    CaptionButton {
        objectName: "captionMaximize"
        iconName: "crop_square"
        accessibleName: I18n.revision, I18n.tr(buttons.Window.window && buttons.Window.window.visibility === Window.Maximized ? "shell.restore" : "shell.maximize")
        onActivated: {
            const window = buttons.Window.window;
            if (window.visibility === Window.Maximized) window.showNormal();
            else window.showMaximized();
        }
    }

    CaptionButton {
        objectName: "captionClose"
        iconName: "close"
        accessibleName: I18n.revision, I18n.tr("shell.close")
        closesWindow: true
        onActivated: buttons.Window.window.close()
    }
}

import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Ui

// The tooltip of the shared components: surface fill, hairline outline,
// corners of 10, shown after the theme's delay.
T.ToolTip {
    id: tip

    delay: Theme.style.tooltipDelay
    padding: 8
    leftPadding: 10
    rightPadding: 10
    margins: 6
    y: -implicitHeight - 6
    x: (parent ? (parent.width - implicitWidth) / 2 : 0)
    implicitWidth: Math.min(420, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: tip.text
        color: Theme.style.tooltipText
        font.pixelSize: Theme.style.bodySmall
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        color: Theme.style.tooltipFill
        border.color: Theme.style.tooltipBorder
        border.width: 1
        radius: Theme.style.tooltipRadius
    }
}

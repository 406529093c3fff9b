import QtQuick
import Orvane.Core
import Orvane.Ui

// A scan's error in one centred danger text; nothing without an error.
UiText {
    property string error

    visible: error !== ""
    text: I18n.revision, UiRules.scanErrorText(error)
    Accessible.role: Accessible.AlertMessage
    color: Theme.danger
    font.pixelSize: Theme.style.bodySmall
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    maximumLineCount: 3
    elide: Text.ElideRight
}

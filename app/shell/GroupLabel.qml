import QtQuick
import Orvane.Core
import Orvane.Ui

// A heading between groups of destinations: small, bold, letter-spaced upper
// case in the faint text colour.
UiText {
    required property string labelKey

    topPadding: 16
    bottomPadding: 6
    leftPadding: 12
    rightPadding: 12
    text: I18n.revision, I18n.tr(labelKey).toUpperCase()
    color: Theme.vel.textFaint
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: Theme.isRtl ? 0 : 1.2 // spacing would break Persian letters apart
    elide: Text.ElideRight
}

import QtQuick
import Orvane.Core
import Orvane.Ui

// A small section label: upper case, bold, letter-spaced, faint.
UiText {
    color: Theme.vel.textFaint
    font.pixelSize: Theme.style.labelSmall
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: Theme.isRtl ? 0 : 1.2 // spacing would break Persian letters apart
}

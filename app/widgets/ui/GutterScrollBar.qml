import QtQuick
import Orvane.Ui

// A scroll bar that stands in the gap beside `beside` (the view itself, or
// the card that holds it) on the view's trailing side, so that it never
// covers a card's edge or a row's end. Attach it to the view as its
// vertical bar: `T.ScrollBar.vertical: GutterScrollBar { beside: card }`.
// Placed by its geometry, not anchors: anchors would be read before the bar
// has moved to its new parent.
UiScrollBar {
    id: bar

    required property Item beside
    readonly property real gap: 4

    parent: beside.parent
    x: LayoutMirroring.enabled ? beside.x - width - gap : beside.x + beside.width + gap
    y: beside.y
    height: beside.height
}

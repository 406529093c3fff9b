import QtQuick

// One line or paragraph of text at a pixel size that may be fractional
// (11.5, 12.5, 13.5). Qt picks fonts in whole pixels, so the text is laid
// out at twice the size and drawn at half scale; the item's own size is
// that of the text at `pixelSize`.
Item {
    id: root

    property string text
    property color color
    property real pixelSize: 12
    property int weight: Font.Normal
    property int horizontalAlignment: Text.AlignLeft
    property int elide: Text.ElideNone
    property int wrapMode: Text.NoWrap
    property int maximumLineCount: 2147483647 // no limit, as for Text
    readonly property bool truncated: drawn.truncated
    // The font the text is laid out in: measures in it are twice the item's.
    readonly property font layoutFont: drawn.font

    implicitWidth: drawn.implicitWidth / 2
    implicitHeight: drawn.implicitHeight / 2

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: drawn
        width: root.width * 2
        scale: 0.5
        transformOrigin: Item.TopLeft
        text: root.text
        color: root.color
        font.pixelSize: Math.round(root.pixelSize * 2)
        font.weight: root.weight
        horizontalAlignment: root.horizontalAlignment
        elide: root.elide
        wrapMode: root.wrapMode
        maximumLineCount: root.maximumLineCount
        Accessible.ignored: true
    }
}

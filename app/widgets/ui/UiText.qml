import QtQuick

// Text that a screen reader reads as it is shown. A plain Text is not in the
// accessibility tree; use it only for what sits inside a control that names
// itself, or for ornaments.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}

import QtQuick
import QtQuick.Layouts
import Orvane.Core
import Orvane.Ui

// One installed program: icon, name (with the system badge), the second
// line (`detail`), size and a chevron. The open program's row is tinted and
// outlined in accent. A tap (or Space or Enter) calls `tapAction`. Rows fade
// in one after another.
Item {
    id: row

    required property int index
    required property string name
    required property string path
    required property string bundleId
    required property string version
    required property string publisher
    required property double size
    required property bool isApple
    required property var app
    property bool selected: false
    property string detail
    property var tapAction: null

    readonly property string sizeText: (I18n.revision, Fmt.fmtBytes(size))
    readonly property color tint: selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.1)
                                 : hover.hovered ? Qt.rgba(Theme.vel.textPrimary.r, Theme.vel.textPrimary.g,
                                                           Theme.vel.textPrimary.b, 0.03)
                                 : "transparent"

    objectName: "app_" + bundleId
    implicitHeight: 60
    activeFocusOnTab: true
    opacity: 0

    Accessible.role: Accessible.ListItem
    Accessible.name: (I18n.revision, UiRules.spokenName([name, isApple ? I18n.tr("apps.systemApp") : "", sizeText]))
    Accessible.selected: selected
    Accessible.description: detail
    Accessible.onPressAction: tap()
    Keys.onSpacePressed: tap()
    Keys.onReturnPressed: tap()
    Keys.onEnterPressed: tap()

    function tap() {
        if (typeof tapAction === "function") tapAction();
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 10 * (Math.max(0, row.index) % 40) }
        NumberAnimation { target: row; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: row.tint
        border.width: 1
        border.color: row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4) : "transparent"

        Behavior on color { ColorAnimation { duration: 150 } }
        Behavior on border.color { ColorAnimation { duration: 150 } }
    }

    FocusRing {
        target: row
        radius: 12
        inset: 1
    }

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tap()
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 12

        AppIcon {
            app: row.app
            side: 36
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                // Capped at the name's natural width, so that the badge follows
                // it; measured apart, since an elided text's own implicit
                // width shrinks with it and would hold the elision.
                TextMetrics {
                    id: nameWidth
                    font: nameText.layoutFont
                    text: row.name
                }

                FractionalText {
                    id: nameText
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth / 2) + 1
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.vel.textPrimary
                    pixelSize: 13.5
                    weight: 600
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true // the row's name
                }

                Rectangle {
                    id: badge
                    objectName: "systemBadge"
                    visible: row.isApple
                    implicitWidth: badgeText.implicitWidth + 12
                    implicitHeight: badgeText.implicitHeight + 4
                    radius: 6
                    color: Theme.vel.border

                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: I18n.revision, I18n.tr("apps.systemApp")
                        color: Theme.vel.textSecondary
                        font.pixelSize: 11
                        font.weight: 600
                    }
                }

                Item { Layout.fillWidth: true }
            }

            Text {
                objectName: "rowDetail"
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                horizontalAlignment: Text.AlignLeft
                color: Theme.vel.textFaint
                font.pixelSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Text {
            text: row.sizeText
            color: Theme.vel.textPrimary
            font.pixelSize: 13
            font.weight: 700
        }

        Icon {
            name: "chevron_right"
            size: 18
            color: Theme.vel.textFaint
        }
    }
}

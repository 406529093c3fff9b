import QtQuick
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Junk
import Orvane.Ui

// The found junk: the category cards, one under the other, and above 980 px
// the overview panel on their leading side. Only one card is open at a time;
// which one is the page's to say (`expandedId`).
Item {
    id: results

    required property JunkPageModel junk
    property string expandedId

    readonly property bool overviewShown: junk.overviewShown(width)

    signal expand(string categoryId)

    Flickable {
        id: side
        objectName: "overview"
        visible: results.overviewShown
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 300
        contentHeight: overview.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        JunkOverview {
            id: overview
            width: side.width
            junk: results.junk
        }
    }

    FocusScroll {
        flickable: list
    }

    Flickable {
        id: list
        objectName: "categoryList"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: results.overviewShown ? side.right : parent.left
        anchors.leftMargin: results.overviewShown ? 18 : 0
        anchors.right: parent.right
        contentHeight: cards.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: GutterScrollBar { beside: list }

        Column {
            id: cards
            width: list.width
            spacing: 12

            Repeater {
                model: JunkNotifier.categories

                CategoryTile {
                    width: cards.width
                    junk: results.junk
                    expanded: categoryId === results.expandedId
                    onHeadTapped: results.expand(categoryId)
                }
            }
        }
    }
}

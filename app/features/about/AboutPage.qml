import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.About
import Orvane.Core
import Orvane.Ui

// The product, its version and what it does, who makes it and how to reach
// them. It reads only the language and changes nothing but the clipboard.
Item {
    id: page

    LayoutMirroring.enabled: Theme.isRtl
    LayoutMirroring.childrenInherit: true

    AboutPageModel { id: aboutModel }

    Flickable {
        id: scroll
        objectName: "aboutScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: header.height + 24 + 20 + column.implicitHeight + Theme.style.pageFootMargin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.ScrollBar.vertical: UiScrollBar {}

        SectionHeader {
            id: header
            x: 28
            y: 24
            width: scroll.width - 2 * 28
            title: I18n.revision, I18n.tr("about.title")
        }

        ColumnLayout {
            id: column
            width: Math.min(720, scroll.width - 2 * 28)
            x: (scroll.width - width) / 2
            y: header.y + header.height + 20
            spacing: 16

            ProductCard {
                id: product
                objectName: "productCard"
                Layout.fillWidth: true
                about: aboutModel
                opacity: 0
                transform: Translate { id: productShift; y: 14 }

                EntranceMotion { target: product; shift: productShift; order: 0 }
            }

            MakerCard {
                id: maker
                objectName: "makerCard"
                Layout.fillWidth: true
                about: aboutModel
                copied: address => Ui.showToast(page, address)
                opacity: 0
                transform: Translate { id: makerShift; y: 14 }

                EntranceMotion { target: maker; shift: makerShift; order: 1 }
            }

            UiText {
                id: copyright
                objectName: "copyright"
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                text: I18n.revision, I18n.tr("about.copyright")
                color: Theme.vel.textFaint
                font.pixelSize: Theme.style.bodySmall
                wrapMode: Text.Wrap
                opacity: 0
                transform: Translate { id: copyrightShift; y: 14 }

                EntranceMotion { target: copyright; shift: copyrightShift; order: 2 }
            }
        }
    }
}

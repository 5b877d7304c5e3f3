pragma ComponentBehavior: Bound
import QtQuick
import Decant

// Charges of an ability, for coins.
StoreItem {
    id: offer

    required property string icon
    required property string title
    required property string detail

    width: parent.width
    height: 76

    Lazy {
        Card {
            anchors.fill: offer

            Icon {
                x: 18
                y: 22
                size: 32
                name: offer.icon
                color: Style.gold
            }
            Body {
                x: 64
                y: 14
                text: offer.title + " ×" + offer.itemCount
                font.pixelSize: 18
            }
            Body {
                x: 64
                y: 41
                text: offer.detail
                color: Style.muted
                font.pixelSize: 14
            }
            GameButton {
                objectName: "buyItem" + offer.itemID
                x: offer.width - width - 12
                y: 12
                width: 88
                icon: "coin"
                text: offer.itemPrice
                clicks: false
                onTapped: offer.BuyItem()
            }
        }
    }
}

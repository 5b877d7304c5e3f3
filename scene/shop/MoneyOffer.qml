pragma ComponentBehavior: Bound
import QtQuick
import Decant

// A card with a picture, a title and a buy button that shows the price.
Purchase {
    id: offer

    property string picture: productID
    property string title: coins
    property string detail
    // Buying is off while another purchase is under way.
    required property bool available

    height: 166
    priceTMP: Label { id: price }
    buyButton: buy

    Lazy {
        Card {
            anchors.fill: offer

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                size: 64
                name: offer.picture
            }
            Column {
                y: 72
                width: parent.width

                Body {
                    width: parent.width
                    text: offer.title
                    font.pixelSize: 22
                }
                Paragraph {
                    text: offer.detail
                    visible: text !== ""
                    size: 14
                }
            }
        }
    }
    GameButton {
        id: buy
        objectName: "buy_" + offer.productID
        anchors.horizontalCenter: parent.horizontalCenter
        y: offer.height - height - 10
        width: Math.min(offer.width - 16, 180)
        height: 48
        radius: 14
        color: Style.green
        text: price.text
        enabled: offer.available
    }
}

import QtQuick
import Decant

// A card with a picture, a title and a buy button that shows the price.
Purchase {
    id: offer

    property alias picture: art.name
    property alias title: heading.text
    property alias detail: small.text
    // Buying is off while another purchase is under way.
    required property bool available

    height: 158
    priceTMP: price
    buyButton: buy

    Card { anchors.fill: parent }
    Icon {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        size: 64
        name: offer.productID
    }
    Column {
        y: 72
        width: parent.width

        Body {
            id: heading
            width: parent.width
            text: offer.coins
            font.pixelSize: 20
        }
        Paragraph {
            id: small
            visible: text !== ""
            font.pixelSize: 14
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
        enabled: offer.available

        Caption { id: price; size: 17 }
    }
}

import QtQuick
import Decant

// What lies over the scene and is no part of its start-up, from back to front. It is added as soon
// as the first frame is on screen.
Item {
    id: overlays

    readonly property Scene scene: parent as Scene

    anchors.fill: parent

    Connections {
        target: overlays.scene
        function onShopRequested() { shop.visible = true; }
    }

    Loader {
        active: overlays.scene.paymentSelfChecks
        sourceComponent: Item {
            OrderIdValidator {}
            SignatureTest {}
        }
    }

    ShopPanel {
        id: shop
        anchors.fill: parent
        scenery: overlays.scene.listScenery
        busy: checkout.busy
        purchasePanel: checkout.resultPanel
        purchaseText: checkout.resultText
    }

    NewVersionPanel { anchors.fill: parent }

    Checkout {
        id: checkout
        anchors.fill: parent
        storeManager: shop
        offers: shop
    }

    HouseAdScreen { anchors.fill: parent }
    WebViewController { anchors.fill: parent }
}

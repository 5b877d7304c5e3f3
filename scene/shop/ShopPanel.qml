pragma ComponentBehavior: Bound
import QtQuick
import Decant

StoreManager {
    id: shop

    property alias scenery: page.scenery
    // A purchase is under way.
    required property bool busy

    component CoinPack: MoneyOffer {
        width: Math.floor((offers.width - 16) / 3)
        available: !shop.busy
    }

    visible: false
    coinsTMP: page.coins
    coinsAnimPanel: page.popup
    coinsAnimText: page.popupText
    contentSize: offers

    Page {
        id: page
        title: "Shop"
        backName: "shopCloseButton"
        onClosed: shop.visible = false

        SectionTitle { text: "Boosts" }
        ChargeOffer {
            manager: shop
            itemID: Ability.Undo; itemCount: 3; itemPrice: 2
            icon: "undo"; title: "Undo"; detail: "Take back a pour"
        }
        ChargeOffer {
            manager: shop
            itemID: Ability.Reshuffle; itemCount: 1; itemPrice: 3
            icon: "reshuffle"; title: "Reshuffle"; detail: "Mix the blocks anew"
        }

        LayoutGroup {
            id: offers
            width: parent.width
            height: sections.height

            Column {
                id: sections
                spacing: offers.spacing

                // Exactly as tall as the spacing that tucks it away.
                Item {
                    width: offers.width
                    height: 250

                    Column {
                        visible: offers.spacing === 0
                        spacing: Style.margin

                        SectionTitle { text: "Play in peace" }
                        MoneyOffer {
                            width: offers.width
                            height: 204
                            productID: "ads"
                            picture: "no_ads"
                            title: "Remove ads"
                            detail: "No more ads, and rewards without videos"
                            available: !shop.busy
                        }
                    }
                }

                Column {
                    spacing: Style.margin

                    SectionTitle { text: "Coins" }
                    Grid {
                        columns: 3
                        spacing: 8

                        CoinPack { productID: "coins1" }
                        CoinPack { productID: "coins2" }
                        CoinPack { productID: "coins3" }
                        CoinPack { productID: "coins4" }
                        CoinPack { productID: "coins5" }
                        CoinPack { productID: "coins6" }
                    }
                }
            }
        }
    }
}

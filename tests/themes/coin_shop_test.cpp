/*
 * Buys ability charges through the shop's own buttons and checks what follows in sound, popup,
 * layout and save file.
 */
#include "support/game_test.h"
#include "themes/store_manager.h"

namespace {

using CoinShop = GameTest;

TEST_F(CoinShop, SellsChargesWhileTheCoinsLast) {
    launchWith({{"currentCoins", 5}});
    tap("shopButton");
    const auto* shop = the<StoreManager>();
    audio->effects.clear();
    tap("buyItem1");
    wait(0.9);
    tap("buyItem2");
    // Item 1 costs 2 and item 2 costs 3, so the five coins go to 3 and then to 0, and this third
    // purchase is refused.
    tap("buyItem2");
    EXPECT_EQ(audio->effects.join(' '), "move_block purchase move_block purchase move_block error");
    EXPECT_EQ(shop->coinsTMP->text(), "0");

    // This is 1.8 seconds after the first purchase and 0.9 after the second, so the first popup's
    // timer must not have hidden the second.
    wait(0.9);
    EXPECT_TRUE(shop->coinsAnimPanel->isVisible()) << "The second popup has a second of its own";
    EXPECT_EQ(shop->coinsAnimText->text(), "-3");
    EXPECT_EQ(shop->coinsAnimText->color(), Qt::red);
    wait(0.1);
    EXPECT_FALSE(shop->coinsAnimPanel->isVisible());

    // The charges must come back from disk. The shop pointer belongs to the old scene and is not
    // valid after this.
    launch();
    tap("playButton");
    EXPECT_EQ(board()->abilities[0]->countTMP->text(), "3");
    EXPECT_EQ(board()->abilities[1]->countTMP->text(), "1");
}

TEST_F(CoinShop, TheSaveThatTakesTheCoinsHoldsTheCharges) {
    launchWith({{"currentCoins", 2}});
    tap("shopButton");
    // The popup comes right after the coins are taken.
    QJsonObject savedByThen;
    QObject::connect(the<StoreManager>()->coinsAnimText, &Label::textChanged,
                     [&] { savedByThen = readJson("gameSave.json"); });
    tap("buyItem1");
    EXPECT_EQ(savedByThen["currentCoins"], 0);
    EXPECT_EQ(savedByThen["abilityCount1"], 3);
}

TEST_F(CoinShop, TucksAwayExactlyTheOfferToRemoveAdvertisements) {
    QList<qreal> firstPackAt;
    for (const bool removed : {false, true}) {
        launchWith({{"noADS", removed}});
        tap("shopButton");
        layOut();
        EXPECT_EQ(shows("buy_ads"), !removed);
        firstPackAt += item("buy_coins1")->mapToScene({0, 0}).y();
    }
    // Tucked away, the offer lets the first pack move up by 250; one that was hidden but kept its
    // place would give 0.
    EXPECT_EQ(firstPackAt[0] - firstPackAt[1], 250);
}

} // namespace

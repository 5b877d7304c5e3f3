/*
 * Takes 2000 random steps from each of several starting levels and checks after each step that
 * level, coins and any visible board are still consistent. A step may tap, pour, change the
 * network or answer a payment request, followed by a random wait. Every 250 steps the player
 * closes what is open and must still be able to win a level. The test parameter seeds the
 * generator that drives both the steps and the level draws, so a failing run can be repeated.
 */
#include "board/level_generation.h"
#include "platform/scene/templates.h"
#include "support/shop_test.h"

namespace {

/// A player who taps anything at any time, and now and then plays well.
struct RandomTaps : ShopTest, testing::WithParamInterface<int> {
    template <class T>
    T oneOf(const QList<T>& choices) {
        // The list must not be empty, since there would be no index to draw.
        return choices[random.bounded(choices.size())];
    }

    bool isOnBoard() const { return board()->isVisible() && !board()->slots.isEmpty(); }

    void step() {
        const int choice = random.bounded(100);
        if (choice < 30 && isOnBoard()) {
            tapAt(worldPosition(*oneOf(board()->slots)));
        } else if (choice < 60 && isOnBoard()) {
            pourWell();
        } else if (choice < 62) {
            // The device is online three times out of four. Away from the board, choices below 60
            // fail the two conditions above and land here too.
            device->online = random.bounded(4) > 0;
            device->clock = device->clock.addSecs(1800);
        } else if (choice < 66) {
            tapAt(QPoint{random.bounded(450), random.bounded(800)});
        } else if (choice < 80 && shop()->isBusy()) {
            playThePaymentService();
        } else {
            tapAControl();
        }
        // Three of the eight waits are 0.017 seconds, so many steps fall into a running animation,
        // while 2.1 seconds outlast the delay before a loss is declared.
        wait(oneOf<double>({0.017, 0.017, 0.017, 0.1, 0.1, 0.3, 0.6, 2.1}));
    }

    /// Mostly one of the frontmost, so that panels are not just tapped at through their backdrops.
    void tapAControl() {
        QList<Button*> controls = visible<Button>();
        controls.removeIf([](const Button* button) { return button->objectName().isEmpty(); });
        const bool anywhere = random.bounded(2) == 0;
        // The minimum keeps last() within the list when fewer than four named buttons are visible.
        tap(oneOf(anywhere ? controls : controls.last(std::min<qsizetype>(4, controls.size()))));
    }

    void playThePaymentService() {
        // The number of requests sent so far serves as the order number, so a later payment gets a
        // different one.
        const QByteArray order = QByteArray::number(http->sent.size());
        // One call plays at most one stage, which leaves room for other random steps between the
        // payment request, the visit to the page and the order check.
        if (http->pending("/payments/"))
            http->answer("/payments/",
                         R"({"status": 1, "data": {"url": "https://p", "order_no": )" + order +
                             "}}");
        else if (http->pending("/orders/"))
            http->answer("/orders/", R"({"status": 1, "data": {"status": 3}})");
        else if (view())
            view()->visit(oneOf<QString>({"/payment/success", "/payment/cancel"}));
    }

    void pourWell() {
        const auto pours = solve(layoutOf(tubes()), int(board()->slots[0]->slots.size()));
        // A lift in progress would get mixed up with the first planned pour.
        if (!pours || board()->selectedTube)
            return;
        // Up to 59 pours are played. A shorter solution is played to its end, which wins the
        // level.
        for (const Pour next : pours->mid(0, random.bounded(1, 60))) {
            // The board can close or change while the pours are under way, so the indices are
            // checked before each one.
            if (isOnBoard() && board()->slots.size() > std::max(next.source, next.target))
                pour(next.source, next.target);
        }
    }

    void expectSoundBoard() {
        const QStringList held = tubes().split(' ');
        // Two tubes are spare and the others give the number of colours, so ten tubes mean eight
        // colours.
        const LevelBand shape{0, int(held[0].size()), int(held.size()) - 2};
        ASSERT_TRUE(shape.fits(layoutOf(tubes()))) << tubes().toStdString();

        const QString ids = tubes();
        const QString shown = tubesShown();
        for (qsizetype i = 0; i < ids.size(); ++i) {
            // A place may show its own block, or a question mark over a real block. A zero is also
            // allowed, as that block may still be in the air, and the count below settles it.
            const bool honest = shown[i] == ids[i] || (shown[i] == '?' && ids[i] != '0');
            ASSERT_TRUE(honest || shown[i] == '0') << ids.toStdString();
        }
        // Every block that is not in its place yet is on its way there.
        const qsizetype flying = visible<TempBlock>().size() - board()->tempSlots.size();
        // Lifted blocks were subtracted because their places still show them. Two blocks in flight
        // make two more zeros shown than held.
        ASSERT_EQ(shown.count('0') - ids.count('0'), flying);
    }

    /// Closes whatever is open, as a player could, and wins a level.
    void expectTheGameGoesOn() {
        // Closing one panel can uncover another, so the list is gone through three times.
        for (int round = 0; round < 3; ++round) {
            wait(3);
            for (const char* wayOut :
                 {"adCloseButton", "resultCloseButton", "cardCloseButton", "chooseCloseButton",
                  "shopCloseButton", "themesCloseButton", "settingsCloseButton", "winMenuButton",
                  "lossMenuButton", "pauseButton", "giveUpButton"}) {
                if (shows(wayOut))
                    tap(wayOut);
            }
        }
        tap("playButton");
        ASSERT_TRUE(isOnBoard());
        sortBoard();
        ASSERT_TRUE(board()->isWinPending());
    }

    QRandomGenerator random{quint32(GetParam())};
};

TEST_P(RandomTaps, NeverBreakTheGame) {
    const int firstLevel = GetParam();
    launchWith({{"currentLevel", firstLevel},
                {"currentCoins", 40},
                {"abilityCount1", 300},
                {"abilityCount2", 100}});
    window->hide();
    LevelGeneration::instance->newSeed = [this] { return random.generate(); };

    int wins = 0;
    // This is declared after the counter and so destroyed before it, which ends the connection
    // while the captured reference is still valid.
    const QObject whileCounting;
    // The signal comes on opening and on closing, and only opening adds one.
    QObject::connect(board()->panels[TubeManager::WinPanel], &QQuickItem::visibleChanged,
                     &whileCounting, [&wins] { wins += isOpen(TubeManager::WinPanel); });
    for (int taps = 1; taps <= 2000; ++taps) {
        SCOPED_TRACE(taps);
        step();
        if (taps % 250 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectTheGameGoesOn());
        }
        if (board()->isVisible()) {
            ASSERT_NO_FATAL_FAILURE(expectSoundBoard());
            const bool won = isOpen(TubeManager::WinPanel);
            // While the win panel is open, the progress has already moved on but the board still
            // holds the level just won.
            ASSERT_EQ(progress()->currentLevel, board()->currentLevel + won);
        }
        ASSERT_EQ(progress()->currentLevel, firstLevel + wins);
        ASSERT_GE(progress()->coins, 0);
    }
    EXPECT_EQ(logged("Purchase successful"), logged("Order check completed successfully"));
}

// Some starts lie just before a change: two wins from 347 lead to index 349, where tubes grow from
// four places to five.
INSTANTIATE_TEST_SUITE_P(FromLevel, RandomTaps, testing::Values(0, 56, 347, 897));

} // namespace

/*
 * Shows the game's screens at four window sizes and measures whether their named buttons and tubes
 * can be tapped. For each size the game is launched and resized, then the menu, the panels, the
 * two scrolling pages and a sample of boards go through the same check. A separate test covers how
 * an environment variable takes precedence over a built-in setting.
 */
#include "ads/ads.h"
#include "app/real_platform.h"
#include "support/shop_test.h"

namespace {

struct Screens : ShopTest {
    static QRectF areaOf(const QQuickItem* control) {
        return control->mapRectToScene(control->boundingRect());
    }

    /// The named buttons under an item are large enough, on screen, and clear of each other.
    void expectUsable(QQuickItem* screen, bool scrolls = false) {
        layOut();
        QList<QQuickItem*> targets;
        for (QQuickItem* control : visible<QQuickItem>(screen)) {
            const bool isTarget = control->inherits("Button") || control->inherits("TubeSlot");
            // A control that fills the window would intersect every other target, so it is left
            // out along with the unnamed ones.
            if (isTarget && !control->objectName().isEmpty() && control->size() != window->size())
                targets.append(control);
        }
        // Without this the loop below would pass on a screen that has no targets.
        ASSERT_THAT(targets, testing::Not(testing::IsEmpty()));
        // A scrolling page may run far below the window, but its controls must still fit the
        // width.
        const QRectF room(0, 0, window->width(), scrolls ? 5000 : window->height());
        for (const QQuickItem* target : targets) {
            SCOPED_TRACE(target->objectName().toStdString());
            EXPECT_GE(std::min(target->width(), target->height()), 44);
            EXPECT_TRUE(room.contains(areaOf(target)));
            for (const QQuickItem* other : targets)
                EXPECT_TRUE(other == target || !areaOf(other).intersects(areaOf(target)));
        }
    }

    void expectUsableWhenShown(QQuickItem* panel) {
        panel->setVisible(true);
        expectUsable(panel);
        // A panel left open would still be there when the next one is measured.
        panel->setVisible(false);
    }
};

TEST_F(Screens, FitPhonesTabletsAndWideWindows) {
    for (const QSize size :
         {QSize(360, 640), QSize(412, 915), QSize(800, 1280), QSize(1280, 720)}) {
        SCOPED_TRACE(size.width());
        launch({{"testerAbilities", true}});
        window->resize(size);
        // The resize may take effect later, and measuring before it does would test the old size.
        ASSERT_TRUE(eventually([&] { return board()->size() == size; }));

        expectUsable(progress()->mainMenu);
        const QList<QQuickItem*> panels{the<SettingsPanel>(), progress()->finishPanel,
                                        shop()->choosePanel, shop()->creditCardPanel};
        for (QQuickItem* panel : panels)
            expectUsableWhenShown(panel);
        tap("themesButton");
        expectUsable(ThemeManager::instance, true);
        tap("themesCloseButton");
        tap("shopButton");
        expectUsable(shop()->storeManager, true);
        tap("shopCloseButton");

        for (const int index : {0, 4, 20, 79, 349, 998}) {
            // The index is set before the board opens. The sample reaches from the first level to
            // index 998, which has ten tubes of six places.
            progress()->currentLevel = index;
            tap("playButton");
            expectUsable(board());
            Ads::instance->noInternet->setVisible(true);
            for (QQuickItem* panel : std::as_const(board()->panels))
                expectUsableWhenShown(panel);
            // Pausing and giving up lead back to the menu, where the next index needs the play
            // button.
            tap("pauseButton");
            tap("giveUpButton");
        }
    }
}

TEST(Settings, TheEnvironmentOverridesTheBuild) {
    qputenv("DECANT_SUPPORT_EMAIL", "someone@example.org");
    EXPECT_EQ(readSettings().supportEmail, "someone@example.org");
    // The variable belongs to the whole process and would otherwise leak into later tests.
    qunsetenv("DECANT_SUPPORT_EMAIL");
    EXPECT_NE(readSettings().supportEmail, "");
}

} // namespace

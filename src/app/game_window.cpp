#include "app/game_window.h"

#include "ads/ads.h"
#include "board/level_checker.h"
#include "board/level_generation.h"
#include "payclient/order_id_validator.h"
#include "payclient/signature_test.h"
#include "platform/scene/templates.h"
#include "purchases/store_purchases.h"
#include "purchases/web_view_controller.h"
#include "shell/check_update.h"
#include "shell/menu_manager.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <QThreadPool>

Q_IMPORT_QML_PLUGIN(DecantPlugin)

namespace {

/// Runs the start step of each of these components that the scene holds.
template <class... Components>
void startInOrder(const QQuickItem& scene) {
    const std::initializer_list<Component*> components{scene.findChild<Components*>()...};
    for (Component* component : components) {
        if (component)
            component->onStarted();
    }
}

/// Finding a font takes as long as loading the scene's types, so the two go side by side.
void useGameFont() {
    QFont font("Quicksand");
    font.setBold(true);
    QGuiApplication::setFont(font);
    QThreadPool::globalInstance()->start([] { QFontMetrics(QGuiApplication::font()).height(); });
}

} // namespace

GameWindow::GameWindow(const QVariantMap& testerSwitches) {
    useGameFont();
    setTitle("Decant");
    setColor(QColor(0x13, 0x0e, 0x2e));
    setMinimumSize({320, 568});
    resize(450, 800);
    setResizeMode(SizeRootObjectToView);
    setInitialProperties(testerSwitches);
    setSource(QUrl("qrc:/Decant/Scene.qml"));
    if (!rootObject())
        qFatal("The scene could not be loaded");

    // MenuManager loads the save files into the components before it.
    startInOrder<GameManager, LevelGeneration, TubeManager, ThemeManager, MenuManager, LevelChecker,
                 Ads>(*rootObject());

    // The menu's pictures are drawn on other threads while the window opens.
    for (Picture* picture : rootObject()->findChildren<Picture*>())
        picture->ensurePolished();
}

void GameWindow::addOverlays() {
    QQmlComponent overlays(engine(), QUrl("qrc:/Decant/Overlays.qml"));
    startInOrder<CheckUpdate, StorePurchases, WebViewController, OrderIdValidator, SignatureTest>(
        *copyOf<QQuickItem>(overlays, *rootObject()));
}

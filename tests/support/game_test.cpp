/*
 * Drives the real game window through mouse and key events and reads the board back as text. A
 * test launches the game, often with a saved profile, finds controls by object name in the visual
 * tree and clicks where they are. Input itself takes no game time; the waits inside launch and
 * sortBoard do move the clock. Boards are written and read as strings of digits, so that level
 * data, solver and expectations share one notation.
 */
#include "support/game_test.h"

#include "platform/ads/house_ad_service.h"
#include "platform/scene/templates.h"

#include <QJsonDocument>
#include <QTest>

namespace {

QQuickItem* findByName(QQuickItem* under, const QString& name) {
    if (under->objectName() == name)
        return under;
    for (QQuickItem* child : under->childItems()) {
        if (QQuickItem* found = findByName(child, name))
            return found;
    }
    return nullptr;
}

void scrollTo(const QQuickItem& control) {
    for (QQuickItem* list = control.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        // A list of height 600 with the control at 650 to 700 gives 100, which scrolls it to 550
        // to 600; a control above the top gives a negative amount. An outer list measures again,
        // after the inner one has moved.
        const QRectF place = control.mapRectToItem(list, control.boundingRect());
        const qreal outside =
            std::min(0.0, place.top()) + std::max(0.0, place.bottom() - list->height());
        list->setProperty("contentY", list->property("contentY").toReal() + outside);
    }
}

QString describeBoard(const std::function<QChar(const Slot&)>& describePlace) {
    QStringList tubes;
    for (const TubeSlot* tube : std::as_const(TubeManager::instance->slots)) {
        QString& text = tubes.emplace_back();
        for (const Slot* place : tube->slots)
            text += describePlace(*place);
    }
    return tubes.join(' ');
}

} // namespace

void GameTest::launch(const QVariantMap& testerSwitches) {
    // What a new process would start with.
    if (dynamic_cast<HouseAdService*>(services.ads.get()))
        replace<HouseAdService>(services.ads);
    window.reset();
    replace<FileSaver>(services.saver);
    services.preferences = std::make_unique<Preferences>(path("preferences.json"));
    // These statics outlive the window, so they are reset once the old game has gone. The game
    // clock and the recorded effects carry on across launches.
    GameManager::noADS = false;
    TubeManager::canRearange = true;
    TubeManager::delayAbility = false;
    TubeManager::hiddenLevel = false;
    audio->music.clear();

    window = std::make_unique<GameWindow>(testerSwitches);
    window->show();
    window->addOverlays();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    wait(0.1);
}

void GameTest::launchWith(QJsonObject profile) {
    profile["fileVersion"] = 2;
    profile["sounds"] = true;
    writeFile("gameSave.json", QJsonDocument(profile).toJson());
    launch();
}

void GameTest::playBoard(const QString& tubes, QJsonObject profile) {
    constexpr int firstWithoutTutorial = 2;
    const int index = profile.value("currentLevel").toInt(firstWithoutTutorial);
    // Written back so that the saved profile names the level whose tubes are replaced below.
    profile["currentLevel"] = index;
    launchWith(profile);
    GameManager::instance->levels[index].tubes = layoutOf(tubes);
    tap("playButton");
}

void GameTest::playLevel(int index, QJsonObject profile) {
    profile["currentLevel"] = index;
    launchWith(profile);
    tap("playButton");
}

void GameTest::tap(const QString& name) {
    tap(item(name));
}

void GameTest::tap(QQuickItem* control) {
    // Scrolling and clicking both rely on positions, which are only right once the rows and
    // columns are laid out.
    layOut();
    scrollTo(*control);
    tapAt(worldPosition(*control));
}

void GameTest::tapAt(QPointF position) {
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, position.toPoint());
}

void GameTest::type(const QString& inputName, const QString& text) {
    tap(inputName);
    for (const QChar key : text)
        QTest::keyClick(window.get(), key.toLatin1());
}

void GameTest::pour(int source, int target) {
    // Taken before the first tap, so that nothing this tap sets in motion can shift the second.
    const QPointF onTarget = worldPosition(*board()->slots.at(target));
    tapAt(worldPosition(*board()->slots.at(source)));
    tapAt(onTarget);
}

void GameTest::sortBoard() {
    const QStringList start = tubes().split(' ');
    const auto pours = solve(layoutOf(tubes()), int(start[0].size()));
    ASSERT_TRUE(pours) << tubes().toStdString();
    for (const auto [source, target] : *pours) {
        pour(source, target);
        wait(0.017);
    }
    wait(0.55);

    // A tube that was of one colour from the start still needs a pour to finish.
    for (int tube = 0; tube < board()->slots.size() && !board()->isWinPending(); ++tube) {
        if (!board()->slots[tube]->finished && !board()->slots[tube]->IsEmpty()) {
            // The target is an empty tube, looked up afresh because each pour empties another one.
            // With four places it reads 0000: on the board "1111 0000 2222", tube 0 pours into
            // tube 1.
            pour(tube, int(tubes().split(' ').indexOf(QString(start[0].size(), '0'))));
            wait(0.55);
        }
    }
}

QQuickItem* GameTest::item(const QString& name) const {
    if (QQuickItem* found = findByName(window->rootObject(), name))
        return found;
    throw Failure("the scene has no " + name);
}

// A missing item counts as not shown here, whereas item throws.
bool GameTest::shows(const QString& name) const {
    const QQuickItem* found = findByName(window->rootObject(), name);
    return found && found->isVisible();
}

void GameTest::layOut() const {
    const QList<QQuickItem*> items = visible<QQuickItem>();
    // Children come after their parents in the list, so going backwards settles the inner rows
    // first and the outer ones can measure them.
    for (auto inner = items.rbegin(); inner != items.rend(); ++inner) {
        if ((*inner)->inherits("QQuickBasePositioner"))
            (*inner)->ensurePolished();
    }
}

Layout GameTest::layoutOf(const QString& tubes) {
    Layout layout;
    for (const QString& text : tubes.split(' ')) {
        InsideTubeHelper& tube = layout.emplace_back();
        for (int place = 0; place < text.size(); ++place)
            tube[place] = text[place].digitValue();
    }
    return layout;
}

QString GameTest::tubes() {
    // One character for each place works for ids from 0 to 9.
    return describeBoard([](const Slot& place) { return QChar('0' + place.cubeID); });
}

QString GameTest::tubesShown() {
    return describeBoard([](const Slot& place) -> QChar {
        if (place.hiddenIcon->isVisible())
            return '?';
        // A block's sprite is called block1.svg, block2.svg and so on.
        return place.icon->isVisible() ? place.icon->sprite().fileName().at(5) : '0';
    });
}

#pragma once

#include "app/game_window.h"
#include "board/solver.h"
#include "shell/menu_manager.h"
#include "support/platform_test.h"

/// The real scene, offscreen, played through real input events.
class GameTest : public PlatformTest {
protected:
    /// Quits the game if it is running, and starts it on the same data folder.
    void launch(const QVariantMap& testerSwitches = {});
    /// Launches with a profile of these keys and the sound on.
    void launchWith(QJsonObject profile);
    /// Launches and plays a board of four-place tubes, written as for `layoutOf`.
    void playBoard(const QString& tubes, QJsonObject profile = {});
    /// Launches and plays the level of this index.
    void playLevel(int index, QJsonObject profile = {});

    /// Clicks where the control is, scrolling to it first. Whatever lies on top there gets the tap.
    void tap(const QString& name);
    void tap(QQuickItem* control);
    void tapAt(QPointF position);
    void type(const QString& inputName, const QString& text);
    void pour(int source, int target);
    /// Pours until the board is sorted, a frame apart, and lets the last blocks land.
    void sortBoard();

    QQuickItem* item(const QString& name) const;
    bool shows(const QString& name) const;
    template <class T>
    T* the() const {
        return window->rootObject()->findChild<T*>();
    }
    /// Every visible item of a type, from back to front.
    template <class T>
    QList<T*> visible(QQuickItem* under = nullptr) const {
        QList<T*> found;
        for (QQuickItem* child : (under ? under : window->rootObject())->childItems()) {
            if (!child->isVisible())
                continue;
            if (auto* match = qobject_cast<T*>(child))
                found.append(match);
            found += visible<T>(child);
        }
        return found;
    }
    /// Lays the rows and columns out, as the next frame would.
    void layOut() const;

    static TubeManager* board() { return TubeManager::instance; }
    static MenuManager* progress() { return MenuManager::instance; }
    static bool isOpen(TubeManager::Panel panel) { return board()->panels[panel]->isVisible(); }

    /// Tubes as text, the top place first: "0012 2211 0000".
    static Layout layoutOf(const QString& tubes);
    /// The block ids on the board, in the same form.
    static QString tubes();
    /// What the places show: a block's id, "?" for a hidden one, 0 for nothing.
    static QString tubesShown();

    std::unique_ptr<GameWindow> window;
};

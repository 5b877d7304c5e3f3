#pragma once

#include "board/game_manager.h"
#include "platform/scene/label.h"

/// The loss panel. Resetting or reshuffling the board closes it.
class LostMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* lostTextTMP MEMBER lostTextTMP)
    Q_PROPERTY(QQuickItem* rearangeBTN MEMBER rearangeBTN)
    Q_PROPERTY(QQuickItem* noInternet MEMBER noInternet)
    Q_PROPERTY(QStringList lostTexts MEMBER lostTexts)
    /// Whether the reshuffle costs a video, for its button to say so.
    Q_PROPERTY(bool needsVideo READ needsVideo NOTIFY shown)

public:
    Label* lostTextTMP = nullptr;
    QQuickItem* rearangeBTN = nullptr;
    QQuickItem* noInternet = nullptr;
    /// The panel draws its message from the first six.
    QStringList lostTexts;

    Q_INVOKABLE void MainMenu();
    Q_INVOKABLE void RestartLevel();

Q_SIGNALS:
    void shown();

private:
    static bool needsVideo() { return !GameManager::noADS; }
    void onShown() override;
    void onHidden() override { noInternet->setVisible(false); }
};

#pragma once

#include "board/tube_manager.h"

/// The pause panel. The scene opens it; resuming or resetting the board closes it.
class PauseMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TubeManager* manager MEMBER manager)
    Q_PROPERTY(Picture* soundsIMG MEMBER soundsIMG)

public:
    TubeManager* manager = nullptr;
    Picture* soundsIMG = nullptr;

    Q_INVOKABLE void GiveUp();
    Q_INVOKABLE void Restart();
    /// Toggles the sound and saves at once.
    Q_INVOKABLE void ChangeAudio();

private:
    void onShown() override;
};

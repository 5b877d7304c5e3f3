#pragma once

#include "platform/scene/component.h"
#include "platform/scene/input_field.h"
#include "platform/scene/picture.h"

/// The settings panel: the sound toggle, the contact link and the tester inputs.
class SettingsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool testerAbilities MEMBER TesterAbilities)
    Q_PROPERTY(Picture* soundsIMG MEMBER soundsIMG)
    Q_PROPERTY(InputField* getLevel MEMBER getLevel)
    Q_PROPERTY(InputField* getCoins MEMBER getCoins)

public:
    /// A tester switch: shows the two inputs, and draws a random level anew at every start.
    bool TesterAbilities = false;
    Picture* soundsIMG = nullptr;
    /// A level index to jump to.
    InputField* getLevel = nullptr;
    /// A number of coins to add.
    InputField* getCoins = nullptr;

    Q_INVOKABLE void Save();
    /// Toggles the sound without saving.
    Q_INVOKABLE void ChangeAudio();
    Q_INVOKABLE void OnClickContactUsButton();

private:
    void onShown() override;
};

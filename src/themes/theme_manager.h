#pragma once

#include "platform/scene/audio_source.h"
#include "platform/scene/picture.h"
#include "shell/save_records.h"
#include "themes/coin_popup_owner.h"
#include "themes/themes.h"

/// Holds the themes and applies the current one. It is also the themes panel, with its coin video.
class ThemeManager : public CoinPopupOwner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Label* coins MEMBER coins)
    Q_PROPERTY(AudioSource* audioManager MEMBER audioManager)
    Q_PROPERTY(Picture* gameBackground MEMBER gameBackground)
    Q_PROPERTY(Picture* themesBackground MEMBER themesBackground)
    Q_PROPERTY(Picture* menuBackground MEMBER menuBackground)
    Q_PROPERTY(Graphic* levelTitle MEMBER levelTitle)
    Q_PROPERTY(Graphic* movesTitle MEMBER movesTitle)
    Q_PROPERTY(Graphic* movesTitleText MEMBER movesTitleText)
    Q_PROPERTY(Graphic* resumeBTN MEMBER resumeBTN)
    Q_PROPERTY(Graphic* nextLevelBTN MEMBER nextLevelBTN)
    Q_PROPERTY(QQuickItem* adsTimer MEMBER adsTimer)
    Q_PROPERTY(Label* adsTimerText MEMBER adsTimerText)
    Q_PROPERTY(QQuickItem* noInternet MEMBER noInternet)
    Q_PROPERTY(Themes* currentTheme MEMBER currentTheme NOTIFY currentThemeChanged)

public:
    static constexpr auto LastAdTimeKey = "LastAdTime";

    static inline QPointer<ThemeManager> instance;

    Label* coins = nullptr;
    /// The themes on the panel, in its order. A theme's position here is its theme number.
    QList<Themes*> themes;
    /// The music source.
    AudioSource* audioManager = nullptr;
    Picture* gameBackground = nullptr;
    Picture* themesBackground = nullptr;
    Picture* menuBackground = nullptr;
    Graphic* levelTitle = nullptr;
    Graphic* movesTitle = nullptr;
    Graphic* movesTitleText = nullptr;
    Graphic* resumeBTN = nullptr;
    Graphic* nextLevelBTN = nullptr;
    /// The notice of the coin video's cooldown, and its text.
    QQuickItem* adsTimer = nullptr;
    Label* adsTimerText = nullptr;
    QQuickItem* noInternet = nullptr;
    Themes* currentTheme = nullptr;
    /// What is made transparent and deaf to taps to hide the panel.
    QQuickItem* canvas = nullptr;

    // theme_manager.cpp
    void onStarted() override;
    /// Saves nothing, and leaves a board that is already built as it is.
    void SelectTheme(int themeNumber);
    void LoadThemes(const QList<ThemeDataAlone>& load);
    void LoadThemesUI() const;
    std::optional<int> numberOf(int themeID) const;

    // themes_panel.cpp
    Q_INVOKABLE void ShowInterface();
    Q_INVOKABLE void HideInterface();
    Q_INVOKABLE void WatchAdsBTN();
    bool CanWatchAdAgain();
    void CheckForAds();
    void PlayAds();

Q_SIGNALS:
    void currentThemeChanged();

private:
    void onCreated() override { themes = findChildren<Themes*>(); }
    Label* balanceLabel() const override { return coins; }
    Sequence CheckInternet();
    void showCooldown();
};

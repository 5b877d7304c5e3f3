#pragma once

#include "board/tube_manager.h"
#include "themes/theme_manager.h"

/// The hub of the player's progress, and the main menu.
class MenuManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int testingLevel MEMBER testingLevel)
    Q_PROPERTY(int addTestingCoins MEMBER addTestingCoins)
    Q_PROPERTY(TubeManager* tubeManager MEMBER tubeManager)
    Q_PROPERTY(Label* coinsTMP MEMBER coinsTMP)
    Q_PROPERTY(Label* scoreTMP MEMBER scoreTMP)
    Q_PROPERTY(Label* versionTMP MEMBER versionTMP)
    Q_PROPERTY(Label* currentLevelTMP MEMBER currentLevelTMP)
    Q_PROPERTY(Label* coinsThemeTMP MEMBER coinsThemeTMP)
    Q_PROPERTY(QQuickItem* mainMenu MEMBER mainMenu)
    Q_PROPERTY(QQuickItem* gameLevel MEMBER gameLevel)
    Q_PROPERTY(QQuickItem* finishPanel MEMBER finishPanel)
    Q_PROPERTY(ThemeManager* themeManager MEMBER themeManager)

public:
    static constexpr int maximumLevel = 1000;

    /// Published once the save files are loaded.
    static inline QPointer<MenuManager> instance;

    /// A tester switch: above 0, it replaces the level index at every launch.
    int testingLevel = 0;
    /// A tester switch: above 0, it is added to the coins at every launch.
    int addTestingCoins = 0;
    TubeManager* tubeManager = nullptr;
    Label* coinsTMP = nullptr;
    Label* scoreTMP = nullptr;
    Label* versionTMP = nullptr;
    Label* currentLevelTMP = nullptr;
    Label* coinsThemeTMP = nullptr;
    int coins = 0;
    /// The level index, counted from 0.
    int currentLevel = 0;
    int abilityCount1 = 0;
    int abilityCount2 = 0;
    int abilityCount3 = 0;
    qint64 totalScore = 0;
    QQuickItem* mainMenu = nullptr;
    QQuickItem* gameLevel = nullptr;
    QQuickItem* finishPanel = nullptr;
    ThemeManager* themeManager = nullptr;

    // progress.cpp
    /// Neither checks the balance. Both save the profile.
    void AddCoins(int count);
    void RemoveCoins(int count);
    /// The score of a won level, which is also added to the total.
    int CalculateScore(int moves);
    /// The stored count of an ability, or none for an unknown one.
    int* chargesOf(int abilityID);
    void SaveGame() const;
    /// Says whether the file was written.
    bool SaveThemes() const;
    void SaveLevel() const;

    // start_up.cpp
    void onStarted() override;

    // main_menu.cpp
    Q_INVOKABLE void StartLevel();
    void MainMenu();
    bool isGameCompleted() const { return currentLevel >= maximumLevel - 1; }
    /// What the player calls the level of this index.
    static QString levelName(int levelIndex);

private:
    void changeCoins(qint64 change);
    void showCoins();
    void loadProfile();
    void loadThemes();
    void loadLevel();
};

import QtQuick
import Decant

// The game's components, and its screens from back to front. Overlays.qml lies over them.
Item {
    id: scene

    // The tester switches, all off in normal play.
    property int testingLevel: 0
    property int addTestingCoins: 0
    property bool testerAbilities: false
    property bool experimentMode: false
    property bool paymentSelfChecks: false

    readonly property url listScenery: themes.scenery

    signal shopRequested

    GameManager {
        id: game
        experimentMode: scene.experimentMode
        blockIDs: [1, 2, 3, 4, 5, 6, 7, 8]
    }
    LevelChecker { gameManager: game }
    LevelGeneration {}

    AudioManager {
        id: audio
        audioSounds: AudioSource { id: music; loop: true }
        click: AudioSource { clip: "qrc:/assets/sounds/click.wav" }
        win: AudioSource { clip: "qrc:/assets/sounds/win.wav" }
        lose: AudioSource { clip: "qrc:/assets/sounds/lose.wav" }
        moveBlock: AudioSource { clip: "qrc:/assets/sounds/move_block.wav" }
        purchase: AudioSource { clip: "qrc:/assets/sounds/purchase.wav" }
        error: AudioSource { clip: "qrc:/assets/sounds/error.wav" }
        audioTextures: ["qrc:/assets/ui/sound_on.svg", "qrc:/assets/ui/sound_off.svg"]
    }
    Connections {
        target: Style
        function onButtonClicked() { audio.ClickButton(); }
    }

    MenuManager {
        id: progress
        testingLevel: scene.testingLevel
        addTestingCoins: scene.addTestingCoins
        tubeManager: board
        themeManager: themes
        mainMenu: menu
        gameLevel: board
        finishPanel: finish
        coinsTMP: menu.coins
        scoreTMP: menu.score
        versionTMP: menu.version
        currentLevelTMP: menu.level
        coinsThemeTMP: themes.coinsLabel
    }

    Ads {
        id: advertising
        adsManager: AdsManager {}
        noInternet: board.offlineNotice
    }

    Picture { id: menuScenery; anchors.fill: parent; cover: true; visible: menu.visible }
    Picture { id: gameScenery; anchors.fill: parent; cover: true; visible: board.visible }
    Item { id: decorations; anchors.fill: parent }

    MainMenu {
        id: menu
        anchors.fill: parent
        art: (themes.currentTheme as Theme)?.art ?? ""
        onPlayTapped: progress.StartLevel()
        onThemesTapped: themes.ShowInterface()
        onShopTapped: scene.shopRequested()
        onSettingsTapped: settingsDialog.visible = true
    }

    GameScreen {
        id: board
        anchors.fill: parent
        settings: settingsDialog
        ads: advertising
    }

    ThemesPanel {
        id: themes
        anchors.fill: parent
        grid: board.grid
        decorLayer: decorations
        audioManager: music
        menuBackground: menuScenery
        gameBackground: gameScenery
        levelTitle: board.levelTitle
        movesTitle: board.movesTitle
        movesTitleText: board.movesTitleText
        resumeBTN: board.resumeButton
        nextLevelBTN: board.nextLevelButton
    }

    SettingsDialog { id: settingsDialog; testerAbilities: scene.testerAbilities }
    FinishPanel { id: finish }
}

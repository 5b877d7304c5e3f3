/*
 * Applies a theme to the music, titles, buttons, backgrounds and block icons, and restores
 * purchases and the selection from saved records. Both paths end in `LoadThemesUI`, which redraws
 * the cards from the flags of each theme. `SelectTheme` uses the game and audio singletons, so
 * they must exist before it is called.
 */
#include "themes/theme_manager.h"

#include "board/game_manager.h"
#include "shell/audio_manager.h"

void ThemeManager::onStarted() {
    instance = this;
    canvas = this;
}

void ThemeManager::SelectTheme(int themeNumber) {
    // The old theme is unmarked before the new one is marked, so selecting the current theme again
    // leaves it marked.
    if (currentTheme)
        currentTheme->setCurrent(false);
    currentTheme = themes[themeNumber];

    audioManager->setClip(currentTheme->backgroundAudio);
    if (AudioManager::instance->sounds)
        audioManager->play();

    levelTitle->setColor(currentTheme->levelColor);
    movesTitle->setColor(currentTheme->movesColor);
    movesTitleText->setColor(currentTheme->moveColorTextTitle);
    resumeBTN->setColor(currentTheme->resumeBTnColor);
    nextLevelBTN->setColor(currentTheme->nextlvlBTnColor);

    gameBackground->setSprite(currentTheme->gameBG);
    themesBackground->setSprite(currentTheme->themeBG);
    menuBackground->setSprite(currentTheme->mainBG);

    QList<Blocks>& catalogue = GameManager::instance->blocks;
    // `value` gives an empty URL past the end, so a theme with fewer sprites than the catalogue
    // has blocks does not read out of range.
    for (qsizetype position = 0; position < catalogue.size(); ++position)
        catalogue[position].icon = currentTheme->blocks.value(position);

    // Marked before the cards are redrawn, because `showButtons` reads the flag. The signal comes
    // last, when everything is in place.
    currentTheme->setCurrent(true);
    LoadThemesUI();
    Q_EMIT currentThemeChanged();
}

// Goes through the themes, not the records: a record with an unknown ID is ignored, and a theme
// without a record keeps its state. If several are marked as selected, the last in panel order
// stays current.
void ThemeManager::LoadThemes(const QList<ThemeDataAlone>& load) {
    for (int number = 0; number < themes.size(); ++number) {
        const auto record =
            std::ranges::find(load, themes[number]->themeID, &ThemeDataAlone::themeID);
        if (record == load.end())
            continue;
        themes[number]->bought = record->bought;
        if (record->selected)
            SelectTheme(number);
    }
    // Needed even after a selection: if theme 0 is selected and theme 2 bought, the cards were
    // drawn before theme 2 was marked.
    LoadThemesUI();
}

void ThemeManager::LoadThemesUI() const {
    for (const Themes* theme : themes)
        theme->showButtons();
}

// Turns a saved ID into a position: with the IDs 5, 7 and 9, 7 gives 1 and 6 gives none.
std::optional<int> ThemeManager::numberOf(int themeID) const {
    const auto theme = std::ranges::find(themes, themeID, &Themes::themeID);
    if (theme == themes.end())
        return std::nullopt;
    return int(theme - themes.begin());
}

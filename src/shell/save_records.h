/*
 * Holds the plain data that passes between the game and its save files. Each record lists its
 * members in `fields`, which hands the given visitor a key and a reference to the member. As the
 * type of `self` is deduced, one list can serve both a const record and one that is being filled.
 */
#pragma once

#include "board/layout.h"

// The records of the three save files. Their keys and the order of them are the file format.

/// gameSave.json
struct ProfileData {
    // The one value that `validate` checks: below zero, the whole file counts as damaged.
    int currentLevel = 0;
    int currentCoins = 0;
    int fileVersion = 0;
    qint64 currentScore = 0;
    bool sounds = false;
    bool audioEffects = false;
    bool noADS = false;
    int abilityCount1 = 0;
    int abilityCount2 = 0;
    int abilityCount3 = 0;

    static void fields(auto& self, auto& field) {
        field("currentLevel", self.currentLevel);
        field("currentCoins", self.currentCoins);
        field("fileVersion", self.fileVersion);
        field("currentScore", self.currentScore);
        field("sounds", self.sounds);
        field("audioEffects", self.audioEffects);
        field("noADS", self.noADS);
        field("abilityCount1", self.abilityCount1);
        field("abilityCount2", self.abilityCount2);
        field("abilityCount3", self.abilityCount3);
    }
};

// One entry of Themes.json, matched to a theme by `themeID` and not by its place in the list.
// Start-up compares the version of the enclosing record, not this one.
struct ThemeDataAlone {
    int fileVersion = 0;
    int themeID = 0;
    bool bought = false;
    bool selected = false;

    static void fields(auto& self, auto& field) {
        field("fileVersion", self.fileVersion);
        field("themeID", self.themeID);
        field("bought", self.bought);
        field("selected", self.selected);
    }
};

/// Themes.json
struct ThemeData {
    int fileVersion = 0;
    QList<ThemeDataAlone> themes;

    static void fields(auto& self, auto& field) {
        field("fileVersion", self.fileVersion);
        field("themes", self.themes);
    }
};

/// level.json
struct LevelData {
    bool alreadyGenerated = false;
    int fileVersion = 0;
    // If empty, start-up ignores the whole record, `alreadyGenerated` included.
    Layout tubes;

    static void fields(auto& self, auto& field) {
        field("alreadyGenerated", self.alreadyGenerated);
        field("fileVersion", self.fileVersion);
        field("tubes", self.tubes);
    }
};

#pragma once

#include <QList>

/// The block ids of one tube, from the top place down. 0 is an empty place.
struct InsideTubeHelper {
    static constexpr int maxPlaces = 6;

    int slot0 = 0;
    int slot1 = 0;
    int slot2 = 0;
    int slot3 = 0;
    int slot4 = 0;
    int slot5 = 0;

    int& operator[](int place) { return this->*member(place); }
    int operator[](int place) const { return this->*member(place); }
    bool operator==(const InsideTubeHelper&) const = default;

    static void fields(auto& self, auto& field) {
        field("slot0", self.slot0);
        field("slot1", self.slot1);
        field("slot2", self.slot2);
        field("slot3", self.slot3);
        field("slot4", self.slot4);
        field("slot5", self.slot5);
    }

private:
    static int InsideTubeHelper::*member(int place) {
        using Tube = InsideTubeHelper;
        static constexpr int Tube::*members[] = {&Tube::slot0, &Tube::slot1, &Tube::slot2,
                                                 &Tube::slot3, &Tube::slot4, &Tube::slot5};
        return members[place];
    }
};

/// The tubes of a level, in board order.
using Layout = QList<InsideTubeHelper>;

/// One designed level. Its position in the list, not its number, decides when it is played.
struct GenerateTubeHelper {
    int level = 0;
    Layout tubes;

    static void fields(auto& self, auto& field) {
        field("level", self.level);
        field("tubes", self.tubes);
    }
};

/// The content of assets/levels.json.
struct DesignedLevels {
    QList<GenerateTubeHelper> levels;

    static void fields(auto& self, auto& field) { field("levels", self.levels); }
};

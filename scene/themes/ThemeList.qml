pragma ComponentBehavior: Bound
import QtQuick
import Decant

// The game's themes, in panel order. A theme's id is its key in the save file: never reuse one.
Column {
    id: list

    required property ThemeManager manager
    required property TubeGrid grid
    required property Item decorLayer

    component Entry: Theme {
        manager: list.manager
        grid: list.grid
        decorLayer: list.decorLayer
    }

    spacing: Style.margin

    Entry {
        themeID: 0; folder: "twilight"; title: "Twilight"; bought: true
        levelColor: "#5a44c8"; movesColor: "#2b2166"; moveColorTextTitle: "#ffd98a"
        resumeBTnColor: "#6250dd"; nextlvlBTnColor: "#16894b"
    }
    Entry {
        themeID: 1; folder: "lagoon"; title: "Lagoon"; themePrice: 10
        levelColor: "#08798f"; movesColor: "#07405e"; moveColorTextTitle: "#9ff3ee"
        resumeBTnColor: "#0a8196"; nextlvlBTnColor: "#d2502f"
    }
    Entry {
        themeID: 2; folder: "bakery"; title: "Bakery"; themePrice: 25
        levelColor: "#c22d63"; movesColor: "#4a2414"; moveColorTextTitle: "#ffdcb0"
        resumeBTnColor: "#cc3269"; nextlvlBTnColor: "#b5621a"
    }
    Entry {
        themeID: 3; folder: "orbit"; title: "Orbit"; themePrice: 50
        levelColor: "#1f3f9e"; movesColor: "#141a3c"; moveColorTextTitle: "#5ff2ff"
        resumeBTnColor: "#1f66dd"; nextlvlBTnColor: "#b526b0"
    }
}

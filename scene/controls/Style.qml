pragma Singleton
import QtQuick

// The colours and measures that every screen shares.
QtObject {
    readonly property color card: "#241c4f"
    readonly property color cardEdge: "#4b3f96"
    readonly property color well: "#130e2e"
    readonly property color glass: "#b0130e2e"
    readonly property color backdrop: "#c0080516"
    readonly property color muted: "#c3bbf0"

    readonly property color gold: "#ffc83d"
    readonly property color green: "#16894b"
    readonly property color violet: "#6250dd"
    readonly property color slate: "#453a8c"
    readonly property color disabled: "#3d3b52"
    readonly property color red: "#c23551"

    readonly property int margin: 12
    // Lists and bars grow no wider than this on tablets and desktops.
    readonly property int pageWidth: 520

    // Every button that clicks reports here, and the scene plays the sound.
    signal buttonClicked

    // The picture of this name in assets/ui, or none for no name.
    function sprite(name: string): string {
        return name ? "qrc:/assets/ui/" + name + ".svg" : "";
    }
}

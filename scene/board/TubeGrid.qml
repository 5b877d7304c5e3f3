import QtQuick

// Where the tubes stand: in one or two centred rows, as large as the area allows. Everything is
// measured in cells, the side of one block. A tube is 1.3 cells wide.
Item {
    required property int count
    required property int places

    readonly property int rows: count > 5 ? 2 : 1
    readonly property int columns: Math.max(1, Math.ceil(count / rows))
    // The cells above each tube, into which a run is lifted.
    readonly property real headroom: 1.15
    readonly property real rowCells: headroom + places + 0.5
    readonly property int cell: Math.max(8, Math.min(width / columns / 1.55, height / rows / rowCells,
                                                     Math.max(58, Math.min(width, height) / 9)))
    readonly property int pitch: Math.min(width / columns, 2.2 * cell)
    readonly property int tubeHeight: Math.round((places + 0.5) * cell)
    readonly property int rowHeight: Math.min(height / rows, (rowCells + 0.4) * cell)

    function tubeX(number: int): int {
        const inRow = number < columns ? columns : count - columns;
        return (width - inRow * pitch) / 2 + number % columns * pitch;
    }

    function tubeY(number: int): int {
        const row = number < columns ? 0 : 1;
        return (height - rows * rowHeight) / 2 + (row + 1) * rowHeight - tubeHeight;
    }
}

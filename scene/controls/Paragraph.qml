import QtQuick
import Decant

// Quiet running text across a column.
Caption {
    width: parent.width
    color: Style.muted
    wrapMode: Text.Wrap
}

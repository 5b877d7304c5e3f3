import QtQuick
import Decant

// Quiet running text across a column.
Body {
    width: parent.width
    color: Style.muted
    wrapMode: Text.Wrap
}

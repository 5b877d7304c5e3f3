import QtQuick
import Decant

Body {
    height: 28
    leftPadding: 6
    color: Style.gold
    font.pixelSize: 19
}

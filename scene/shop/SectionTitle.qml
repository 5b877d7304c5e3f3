import QtQuick
import Decant

Caption {
    x: 6
    color: Style.gold
    size: 18
}

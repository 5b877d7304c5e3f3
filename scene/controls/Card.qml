import QtQuick
import Decant

Rectangle {
    radius: 20
    color: Style.card
    border.color: Style.cardEdge
    border.width: 2
}

import QtQuick
import Decant

// An ability's button, with its charges on a badge.
Ability {
    id: ability

    property alias name: button.objectName
    property alias icon: button.icon
    readonly property bool spent: abilityCount < 1

    width: 76
    height: 58
    countTMP: count

    GameButton {
        id: button
        anchors.fill: parent
        radius: 20
        iconSize: 28
        color: ability.spent ? Style.slate : Style.violet
        clicks: false
        onTapped: ability.UseAbility()
    }

    Rectangle {
        x: ability.width + 8 - width
        y: -10
        width: Math.max(26, Math.ceil(count.implicitWidth) + 14)
        height: 26
        radius: 13
        color: ability.spent ? Style.muted : Style.gold

        Caption {
            id: count
            anchors.centerIn: parent
            color: Style.well
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Decant

// The board, with its title bar and abilities, and the three panels that come up over it.
TubeManager {
    id: board

    required property Ads ads
    readonly property TubeGrid grid: area
    readonly property Graphic levelTitle: levelPlate
    readonly property Graphic movesTitle: movesPlate
    readonly property Graphic movesTitleText: movesHeading
    readonly property Graphic resumeButton: pause.resumeButton
    readonly property Graphic nextLevelButton: win.nextLevelButton
    readonly property Item offlineNotice: loss.offlineNotice

    visible: false
    tubeGrid: area
    tutorial: overlay
    levelTMP: levelLabel
    movesTMP: movesLabel
    tempSlotParent: looseBlocks
    panels: [pause, win, loss]
    abilities: [undo, reshuffle]
    slotPrefab: Component {
        LooseBlock { cell: area.cell }
    }

    // Lifted blocks would be left behind by tubes that move.
    onWidthChanged: OnBoardTap()
    onHeightChanged: OnBoardTap()

    Button {
        objectName: "boardBackground"
        anchors.fill: parent
        onTapped: board.OnBoardTap()
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: Math.min(board.width, Style.pageWidth) - 2 * Style.margin

        TitlePlate {
            id: movesPlate
            width: 72

            Caption {
                id: movesHeading
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                text: "Moves"
                size: 12
            }
            Caption {
                id: movesLabel
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                size: 22
            }
        }
        TitlePlate {
            id: levelPlate
            anchors.horizontalCenter: parent.horizontalCenter
            width: 156

            Caption {
                id: levelLabel
                anchors.centerIn: parent
                size: 22
            }
        }
        GameButton {
            objectName: "pauseButton"
            anchors.right: parent.right
            icon: "pause"
            color: Style.slate
            onTapped: pause.visible = true
        }
    }

    TubeGrid {
        id: area
        x: 6
        y: 64
        width: board.width - 12
        height: abilityBar.y - y - 20
        count: board.tubeCount
        places: board.tubeHeight
    }

    Row {
        id: abilityBar
        anchors.horizontalCenter: parent.horizontalCenter
        y: board.height - height - Math.round(Math.max(12, (board.height - 640) / 10))
        spacing: 24

        AbilityButton { id: undo; name: "undoButton"; icon: "undo"; abilityID: Ability.Undo }
        AbilityButton { id: reshuffle; name: "reshuffleButton"; icon: "reshuffle"; abilityID: Ability.Reshuffle }
    }

    TutorialOverlay {
        id: overlay
        anchors.fill: area
        grid: area
    }
    Item { id: looseBlocks }

    PausePanel { id: pause; manager: board }
    LossPanel { id: loss; ads: board.ads }
    WinPanel { id: win; manager: board }
}

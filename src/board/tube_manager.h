#pragma once

#include "board/ability.h"
#include "board/level_bands.h"
#include "board/tube_slot.h"
#include "shell/settings_panel.h"
#include "shell/tutorial.h"

#include <QQmlComponent>

/// A pour in the undo history.
struct Move {
    QPointer<TubeSlot> SourceTube;
    QPointer<TubeSlot> TargetTube;
    int blockID = 0;
    int blockCount = 0;
};

/// A pour in the loop-detection history, which outlives the level. Destroyed tubes equal each
/// other, and no live tube.
struct RecordedPour {
    QPointer<TubeSlot> source;
    QPointer<TubeSlot> target;
    int blockCount = 0;

    bool reverses(const RecordedPour& earlier) const {
        return source == earlier.target && target == earlier.source &&
               blockCount == earlier.blockCount;
    }
};

/// The board. Its operations are spread over the files named below.
class TubeManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tubeGrid MEMBER tubeGrid)
    Q_PROPERTY(Tutorial* tutorial MEMBER tutorial)
    Q_PROPERTY(SettingsPanel* settings MEMBER settings)
    Q_PROPERTY(Label* levelTMP MEMBER levelTMP)
    Q_PROPERTY(Label* movesTMP MEMBER movesTMP)
    Q_PROPERTY(QQmlComponent* slotPrefab MEMBER slotPrefab)
    Q_PROPERTY(QQuickItem* tempSlotParent MEMBER tempSlotParent)
    Q_PROPERTY(QQmlListProperty<QQuickItem> panels READ panelList)
    Q_PROPERTY(QQmlListProperty<Ability> abilities READ abilityList)
    /// The size of the level on the board, for the scene to lay it out.
    Q_PROPERTY(int tubeCount MEMBER tubeCount NOTIFY shapeChanged)
    Q_PROPERTY(int tubeHeight MEMBER tubeHeight NOTIFY shapeChanged)

public:
    /// Positions in `panels`.
    enum Panel { PausePanel, WinPanel, LossPanel };

    static constexpr int maxMoveHistory = 15;
    static constexpr int maxUndoHistory = 10;

    static inline QPointer<TubeManager> instance;
    /// The loss panel still offers a reshuffle in this level.
    static inline bool canRearange = true;
    /// The cooldown that all ability buttons share is running.
    static inline bool delayAbility = false;
    /// The level on the board hides blocks.
    static inline bool hiddenLevel = false;

    QQuickItem* tubeGrid = nullptr;
    Tutorial* tutorial = nullptr;
    SettingsPanel* settings = nullptr;
    Label* levelTMP = nullptr;
    Label* movesTMP = nullptr;
    QQmlComponent* slotPrefab = nullptr;
    QQuickItem* tempSlotParent = nullptr;
    /// The tubes, in build order.
    QList<TubeSlot*> slots;
    QList<QQuickItem*> panels;
    QList<Ability*> abilities;
    /// The tube whose top run is lifted.
    QPointer<TubeSlot> selectedTube;
    /// The lifted blocks that have not been poured yet.
    int cubesCount = 0;
    int currentLevel = 0;
    int currentMoves = 0;
    /// Set from a win until the next post-move check comes due, even if that is in the next level.
    bool levelFinished = false;
    /// `savedLevelSetup` is the layout of the current random level.
    bool levelAlreadyGenerated = false;
    /// The temporary blocks that are not in flight, the top one first.
    QList<QPointer<TempBlock>> tempSlots;
    /// A random level as it was generated, never the position in play.
    Layout savedLevelSetup;
    /// The empty places of the pour's target.
    int canPlaceBlocks = 0;
    /// The blocks that the last pour moved, and its two tubes.
    int movingCubes = 0;
    QPointer<TubeSlot> savedTargetTube;
    QPointer<TubeSlot> savedSelectedTube;
    QList<RecordedPour> moveHistory;
    QList<Move> moveHistoryForAbility;

    void onStarted() override { instance = this; }

    // level_setup.cpp
    void StartNewGame();
    /// Clears the board: its tubes, a lift, pending checks, the tutorial and the panels over it.
    void ResetLevel();
    void GenerateLevel(qint64 targetLevel);
    void GenerateLevel();
    void HideBlocks();
    void HideBlocksLevel();
    static const Blocks* FindBlock(int id);
    /// Like FindBlock, but an id that the catalogue lacks is logged and gets no sprite.
    static Blocks blockFor(int id);

    // tutorial_steps.cpp
    void FirstTutorial();
    void Secondtutorial();

    // pour.cpp
    Q_INVOKABLE void OnBoardTap();
    void SelectTube();
    void PlaceSelection(TubeSlot* targetTube, bool checkSimulation);
    bool SimulationPlacement(const TubeSlot* targetTubeSlot);
    void RemoveSelectionBlock();
    void UpdateMoves();
    void CancelSelection();
    void DeleteTempBlocks();
    void endLift();

    // history.cpp
    void RecordMove(TubeSlot* sourceTube, TubeSlot* targetTube, int blockCount);
    void AddToMoveHistory(TubeSlot* source, TubeSlot* target, int blockID, int blockCount);
    void UndoMove();
    void UseAbility(int ability);

    // loss.cpp
    Sequence checkForLoss(TubeSlot* targetTube);
    /// True when the board is stuck.
    bool CheckForAvailableMoves() const;
    bool DetectMoveLoop() const;
    void CheckForSingleMove();
    /// How many of the possible pours could be poured straight back.
    int DetectMoveLoopComplex();
    static bool IsTubeFull(const TubeSlot* tube);
    static bool CanMoveToTargetTube(const TubeSlot* source, const TubeSlot* target);
    static void SimulateMoveBlock(TubeSlot* source, TubeSlot* target, int blockID);
    static void UndoMoveBlock(TubeSlot* source, TubeSlot* target, int blockID);
    /// The place of the tube's top block, if it has one.
    static Slot* GetLastNonEmptyBlock(const TubeSlot* tube);
    void TriggerLoss();

    // win.cpp
    void CheckForFinishedLevel();
    Sequence FinishAnimation();
    /// The level is won but not yet booked. Until it is, nothing may leave or change the board.
    bool isWinPending() const { return outcome == Outcome::WinPending; }

Q_SIGNALS:
    void shapeChanged();

private:
    enum class Outcome { Open, WinPending, Won };

    void onShown() override;
    void buildTubes(const Layout& layout, int height);
    void placeOneBlock(TubeSlot* targetTube, bool restFits);
    void endPour(bool complete);
    int countPossiblePours() const;

    QQmlListProperty<QQuickItem> panelList() { return {this, &panels}; }
    QQmlListProperty<Ability> abilityList() { return {this, &abilities}; }

    Outcome outcome = Outcome::Open;
    int tubeCount = 0;
    int tubeHeight = designedTubeHeight;
};

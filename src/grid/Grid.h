// The one data structure of the puzzle: a jewelry with its slots, or a piece, on a lattice of triangles or of kites.
// The level board, the store and the hidden-jewels game own their grids and use the fields directly. Each topic below
// has the source file of its name.
//
// Where a rule needs its owner there are two forms: one takes a PlayContext or returns what happened, and the other,
// in Owners.cpp, connects it to the owner.
#pragma once

#include "grid/Cell.h"
#include "grid/CellRange.h"
#include "grid/CellStore.h"
#include "grid/Codes.h"
#include "grid/PlayContext.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class BufferedGraphics;
class GameBoard;
class Graphics;
class HiddenJewels;
class JewelStore;

class Grid {
public:
    static constexpr int kMaxCells = 481; // counted from 1; cell 0 belongs to no shape
    static constexpr int kNameSize = 64;
    static constexpr int kItemCell = 28; // the one cell of an egg, a scroll, an amulet or a coin
    static constexpr int kTriShapeCount = 11;
    static constexpr int kDiaShapeCount = 13;
    static constexpr int kNeverVanishes = -1;
    static constexpr std::int64_t kNoTarget = -1;

    // A jewel group that has just been completed.
    struct GroupScore {
        int x = 0; // its middle on the canvas
        int y = 0;
        int value = 0; // of the cells that have not paid before
        int bonus = 0;
        bool praised = false;
    };

    // What one tick of damage did.
    struct DamageReport {
        struct Shard {
            int cell = 0;
            int color = 0;
        };
        std::vector<Shard> shattered;
        bool burned = false;
        int bonusLost = 0;
    };

    Grid() = default;
    Grid(GameBoard* board, JewelStore* store, HiddenJewels* hidden)
        : mBoard(board), mStore(store), mHiddenJewels(hidden)
    {
    }

    // Grid
    // Clears everything but the owners and the cells.
    void Init();
    // Clears a piece's kind and state. Its cells, shape, place, value and name stay.
    void Reset();
    void SetPosition(int x, int y);
    void SetName(const char* name);
    // Finds the range of the filled cells and their box. It follows every change of shape.
    void CalcSize();
    void CalcSize(bool spanWholeGrid);
    void CheckFirstandLastCells();

    // The cells from mFirstCell up to mEndCell, and the filled ones among them.
    std::span<Cell> Cells() { return mCells.Span(CellIndex(mFirstCell), CellIndex(mEndCell)); }
    std::span<const Cell> Cells() const { return mCells.Span(CellIndex(mFirstCell), CellIndex(mEndCell)); }
    FilledCellRange<Cell> FilledCells() { return {Cells().data(), Cells().data() + Cells().size()}; }
    FilledCellRange<const Cell> FilledCells() const { return {Cells().data(), Cells().data() + Cells().size()}; }
    int IndexOf(const Cell& cell) const { return static_cast<int>(mCells.IndexOf(cell)); }
    // The corner of a cell's box on the canvas.
    int ScreenX(const Cell& cell) const { return mX + cell.mX - mMinX; }
    int ScreenY(const Cell& cell) const { return mY + cell.mY - mMinY; }
    // An egg, a scroll, an amulet or a coin, none of which goes into a jewelry.
    bool IsItem() const { return mFabergeEgg || mScroll || mAmulet || mGoldCoin; }
    // The filled part of a jewelry, 0 to 1.
    float Progress() const;

    // Shapes
    // Builds the shape templates. Calling it again does nothing.
    static void InitializeData();
    static int ShapeCount(int gridType) { return gridType == GRID_DIAMONDS ? kDiaShapeCount : kTriShapeCount; }
    // The shape of pictures and crown jewels.
    static int HexagonShape(int gridType) { return gridType == GRID_DIAMONDS ? 9 : 5; }
    // An unknown shape is the single cell.
    static const Grid& ShapeTemplate(int gridType, int shape);
    void CreateGrid(int gridType, int cols, int rows, int fillMode);
    // An empty grid of the size that all pieces have.
    void CreatePieceGrid(int gridType);
    // A sixth of a turn clockwise, to be followed by CalcSize and SetBorders. Items do not turn.
    void Rotate();

    // Outlines
    void SetJewelryBorders();
    // Also counts mFilledCount and mGemCount. It follows every change of content.
    void SetBorders();
    void SetCorners();

    // Fit
    // Whether the piece fits where it is. With `test` the cells that it would fill get mPreview, with `checkOnly`
    // nothing, and otherwise mPending. The marks of a failed check are the caller's to clear.
    bool CheckPiece(Grid& jewelry, bool test, int firstJewelryCell, bool checkOnly);
    // Whether the piece fits anywhere, in any rotation.
    bool CheckPieceAll(Grid& jewelry);
    // Hint at one place for the piece: as it is turned now, and in the first rotation that has one.
    bool GoldenEyeFind(Grid& jewelry);
    bool GoldenEye(Grid& jewelry);
    bool CheckPuzzleComplete() const;
    bool CheckPieceDesign(Grid& design);
    // Whether a holder for a PIECE_PICTURE or a PIECE_CROWN_JEWEL is still empty.
    bool HasFreeHolder(int pieceType) const;

    // Value
    void CalcValue();
    void CalcMaxJewelryValue();
    void FillJewelry();
    void EmptyJewelry();

    // Opals
    void SetOpalColor();
    void SetOpalColorJewelGroup();
    void CheckOpalColor(int neighbour, int opal);
    void CheckOpalColorJewelGroup(int neighbour, int opal);

    // JewelGroups
    void SetJewelGroupColor();
    void ResetJewelGroupColor();
    // Pays the bonus of every group completed since the last call.
    void CheckJewelGroup();
    std::vector<GroupScore> ScoreJewelGroups();
    // Whether a finished group of this worth shows an award picture. It throws the dice for it.
    static bool DrawsAward(int value);
    void CheckJewelGroup2();

    // BonusGroups
    int FindBonusGroup();
    bool StartBonusGroup(int gameMode);
    bool CheckBonusGroupComplete();
    bool CheckBonusGroupExist() const;

    // Needs
    void CheckNeededColors();
    void CheckNeededColors(const PlayContext& context);
    int CheckNeededColorsForPuzzle() const;
    void SetShape(Grid& jewelry, bool keepWantedKind);

    // Generator
    void SetPiece(int shape, bool noSpecials, bool noGold, int polishMode, int wanted);
    void SetPiece(int shape, bool noSpecials, bool noGold, int polishMode, int wanted, const PlayContext& context);
    void CreateConveyerPiece(Grid& jewelry, float speed);
    void CreateConveyerPiece(Grid& jewelry, float speed, const PlayContext& context);
    // A random turn, and up to two more for a piece that would stand out of the belt.
    void TurnForBelt();

    // SpecialPieces
    // `kind` is the item's kind, the coin's amount, the picture's number or the gem's colour; 0 draws one.
    void SetSpecialPiece(int type, int kind, int shape);
    void SetSpecialPiece(int type, int kind, int shape, const PlayContext& context);
    // Names the piece after its cells.
    void CheckPieceType();
    void ConvertPiece(int gridType);

    // Damage
    // Arms an attack. Returns the canvas point of its target, x in the low half and y in the high, or kNoTarget.
    std::int64_t FindTarget(int radius, int delay, int attackKind);
    int CheckFilledJewels(int attackKind) const;
    // One tick. 1 when a cell shattered or burned.
    int CheckCracks();
    DamageReport AdvanceDamage();
    void Crack();

    // Sparkles
    void Sparkle();
    void UpateSparkles();

    // Fades
    void FadeIn();
    // One tick. Returns the number of cells that were still fading.
    int FadeInEffect();
    void FadeOut();

    // PieceDrawing. Pass kNoDarkness and kOwnAlpha to draw the grid as it is.
    void Draw(Graphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const;
    void Draw(BufferedGraphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const;
    void ActualDraw(Graphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const;
    void ActualDraw(BufferedGraphics* g, int darkness, bool overlay, int alpha, int shadow, int glow) const;

    // JewelryDrawing. DrawJewelry lays down what stands still, and DrawAdd all that changes from tick to tick. The
    // board is drawn whole in every frame, so nothing needs `repair`.
    void DrawJewelry(Graphics* g, int darkness, bool, int alpha, int, int repair, int outlineGlow, bool design) const;
    void DrawAdd(Graphics* g, int darkness, bool overlay, int alpha) const;
    enum LatticeMode : int { LATTICE_LIT = 0, LATTICE_PLAIN = 1, LATTICE_PENDING_ONLY = 2 };
    void DrawGrid(Graphics* g, int alpha, int mode) const;

    // Owners
    PlayContext Context() const;

    static std::array<Grid, kTriShapeCount> mTriShapes;
    static std::array<Grid, kDiaShapeCount> mDiaShapes;

    GameBoard* mBoard = nullptr;
    JewelStore* mStore = nullptr;
    HiddenJewels* mHiddenJewels = nullptr;

    // Layout
    int mActive = 0; // 0 marks a free grid of a pool
    int mType = GRID_TRIANGLES;
    int mCellCount = 0;
    int mCols = 0;
    int mRows = 0;
    int mFirstCell = 0;
    int mEndCell = 0;
    int mFilledCount = 0;
    int mGemCount = 0; // cells holding gold or a gem; a placed picture or crown jewel counts six

    // Place. The filled box lies at (mMinX, mMinY) on the lattice and at (mX, mY) on the canvas.
    int mX = 0;
    int mY = 0;
    int mMinX = 0;
    int mMinY = 0;
    int mWidth = 0;
    int mHeight = 0;

    // On the belt
    float mPosX = 0;
    float mPosY = 0;
    float mLastPosX = 0;
    float mSpeed = 0;
    int mSpeedAux = 0;
    int mAdvanced = 0; // has moved, or been blocked, in this step
    int mConveyorState = CONVEYOR_OFF;
    int mVanishTimer = kNeverVanishes;
    float mWobbleAngle = 0;
    int mWobbleX = 0;
    int mWobbleY = 0;
    std::uint8_t mRedraw = 1; // 0 marks the unseen placeholder of a piece that the player has taken

    // In the player's hands
    int mHeld = 0;
    int mFits = 0;
    int mHighlighted = 0;
    int mHighlightDelay = 0;
    int mInJewelCase = 0;

    // Kind
    int mPieceType = PIECE_PLAIN;
    int mShape = 0;
    int mPearl = 0;
    int mPictureNumber = 0;
    int mFabergeEgg = 0;
    int mScroll = 0;
    int mAmulet = 0;
    int mGoldCoin = 0;
    char mName[kNameSize]{};

    // What the level allows
    int mAllowedKinds = 0;
    int mCrownJewelRange = 0;
    int mAllowedEggs = 0;
    int mAllowedScrolls = 0;
    int mAllowedAmulets = 0;
    int mAllowCoins = 0;

    // Value
    int mValue = 0;
    int mMaxValue = 0;
    int mBonusValue = 0;
    int mPolished = 0;

    // What a jewelry needs, by WantedKind
    std::array<int, kSlotKindCount> mNeeded{};
    int mWantedKind = 0;

    // Animation
    int mCoinStep = 0;
    int mCoinCel = 0;
    int mCoinCelCount = 0;
    int mCounterA = 0; // a scroll fades as this falls from mCounterB
    int mCounterB = 0;
    int mGlow = 0;
    int mGlowStep = 0;
    int mGlowPeriod = 0;
    int mSparkleLimit = 0;
    int mSparkleCount = 0;

    // For the owner's use
    int mReservedA = 0; // the step of the held piece's turn
    int mReservedB = 0; // dropped into the gem burster
    int mReservedC = 0; // whether it fitted before the carver's first cut
    int mReservedD = 0; // its place in the stack of hidden jewels

    CellStore<kMaxCells + 1> mCells;

private:
    static std::size_t CellIndex(int index) { return static_cast<std::size_t>(std::max(index, 0)); }
    void FindCellRange(bool spanWholeGrid);
};

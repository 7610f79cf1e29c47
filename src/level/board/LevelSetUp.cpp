// From a level's record and file to the numbers, the background and the jewelry of the board.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "framework/GameFile.h"
#include "framework/MissingAsset.h"
#include "level/Difficulty.h"
#include "level/Jewels.h"
#include "level/LevelFile.h"
#include "platform/Utilities.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

namespace {

struct Backdrop {
    ResourceGroup* group;
    PCImage* const* image;
};

struct Village {
    int lastLevel;
    Backdrop backdrop;
};
constexpr std::array<Village, 7> kVillages{{
    {5, {&sGamebg1Resources, &IMAGE_GAMEBG1}},
    {14, {&sGamebg2Resources, &IMAGE_GAMEBG2}},
    {23, {&sGamebg3Resources, &IMAGE_GAMEBG3}},
    {34, {&sGamebg4Resources, &IMAGE_GAMEBG4}},
    {45, {&sGamebg5Resources, &IMAGE_GAMEBG5}},
    {57, {&sGamebg6Resources, &IMAGE_GAMEBG6}},
    {70, {&sGamebg7Resources, &IMAGE_GAMEBG7}},
}};

Backdrop BackdropOf(int level, bool relaxed)
{
    for (const Village& village : kVillages) {
        if (level > village.lastLevel)
            continue;
        if (!FindContestGroup(level))
            return village.backdrop;
        return relaxed ? Backdrop{&sGamebg_easy_market1Resources, &IMAGE_GAMEBG_EASY_MARKET1}
                       : Backdrop{&sGamebg_market1Resources, &IMAGE_GAMEBG_MARKET1};
    }
    return relaxed ? Backdrop{&sGamebg_easy_market2Resources, &IMAGE_GAMEBG_EASY_MARKET2}
                   : Backdrop{&sGamebg_market2Resources, &IMAGE_GAMEBG_MARKET2};
}

struct Lattice {
    int cols;
    int rows;
};
// By GridType.
constexpr std::array<Lattice, 2> kPlayLattice{{{37, 13}, {33, 14}}};
constexpr std::array<Lattice, 2> kStudioLattice{{{33, 11}, {27, 12}}};
constexpr std::array<Point, 2> kStudioGridShift{{{-6, -6}, {8, -8}}}; // from the centre
constexpr std::array<Point, 2> kNewDesignShift{{{-6, -6}, {7, -8}}};
constexpr std::array<Point, 2> kStoredDesignOrigin{{{114, 145}, {126, 138}}};
constexpr std::array<Point, 2> kEmptyLevelOrigin{{{90, 130}, {80, 135}}};

constexpr int kFirstLevelWithMixedGems = 14;
constexpr int kAllPlainKinds = 2047; // a mask from here up stands for whatever the jewelry needs
constexpr int kAllEnemies = (1 << kEnemyKindCount) - 1;

void CentreOnCanvas(Grid& grid, const GameApp& app, Point shift)
{
    grid.SetPosition((app.mWidth - grid.mWidth) / 2 + shift.x, (app.mHeight - grid.mHeight) / 2 + shift.y);
}

} // namespace

bool GameBoard::LoadLevel()
{
    TakeLevelNumbers(mApp->mLevelRecords[mLevel - 1]);
    if (!mDesignMode) {
        const Backdrop backdrop = BackdropOf(mLevel, mGameMode == GAME_MODE_RELAXED);
        mBackgroundHold.emplace(*backdrop.group);
        mBackground = *backdrop.image;
    }
    if (!ReadJewelry()) {
        mLevelBroken = !mDesignMode;
        ResetLevel();
        return false;
    }
    mGridType = mPuzzle.mType;
    PlaceJewelry();
    if (mLevelKinds >= kAllPlainKinds)
        mLevelKinds = mPuzzle.CheckNeededColorsForPuzzle() | (mLevel >= kFirstLevelWithMixedGems ? KIND_MIXED_GEM : 0);
    mPuzzle.mAllowedKinds = mLevelKinds;
    mPuzzle.CalcValue();
    HoldCellSheets();
    return true;
}

void GameBoard::TakeLevelNumbers(const LevelRecord& record)
{
    const LevelNumbers numbers = ScaleLevel(record, mLevel, mGameMode);
    mConveyerFitPercent = numbers.fitPercent;
    mGoalValue = numbers.goal;
    mTimeLimit = numbers.timeLimit;
    mBonusCapacity = numbers.bonusCapacity;

    mLevelKinds = record.mAllowedKinds | (mLevel >= kFirstLevelWithMixedGems ? KIND_MIXED_GEM : 0);
    mLevelCrownRange = record.mCrownJewelRange;
    mLevelEggs = record.mPieceMasks[0];
    mLevelScrolls = record.mPieceMasks[1];
    mLevelAmulets = record.mPieceMasks[2];
    mLevelCoins = record.mPieceMasks[3];
    mEnemyMask = record.mEnemyMask & kAllEnemies;
}

std::string GameBoard::DesignPath() const
{
    return FormatString("%sdesignjewelrykzt%d%d.dat", GetDataFolder(), Profile().mSaveSlot, mDesignSlot - 1);
}

bool GameBoard::SaveLevel() const
{
    return mDesignSlot != 0 && WriteWholeFile(DesignPath(), LevelFile::Write(mPuzzle));
}

bool GameBoard::ReadJewelry()
{
    const std::string path = mDesignMode ? DesignPath() : GetResourceFolder() + LevelFile::ShippedName(mLevel);
    mPuzzle = Grid(this, nullptr, nullptr);
    if (!LevelFile::Read(ReadWholeFile(path), mPuzzle)) {
        engine::Log("ORMALIS: %s is missing or damaged", path.c_str());
        if (!mDesignMode)
            ReportMissingAsset(path, "level file");
        return false;
    }
    mPuzzle.CalcSize();
    mPuzzle.SetBorders();
    mPuzzle.SetJewelryBorders();
    return true;
}

void GameBoard::PlaceJewelry()
{
    LayOutLattice(mDesignGrid);
    if (mDesignMode) {
        const Point origin = kStoredDesignOrigin[mGridType];
        mPuzzle.SetPosition(mPuzzle.mMinX + origin.x, mPuzzle.mMinY + origin.y);
        CentreOnCanvas(mDesignGrid, *mApp, kStudioGridShift[mGridType]);
    } else {
        const LevelRecord& record = mApp->mLevelRecords[mLevel - 1];
        CentreOnCanvas(mPuzzle, *mApp, {record.mOffsetX, record.mOffsetY - 15});
        mDesignGrid.SetPosition(mPuzzle.mX - mPuzzle.mMinX + 16, mPuzzle.mY - mPuzzle.mMinY);
    }
}

void GameBoard::ResetLevel()
{
    HoldCellSheets();
    mPuzzle = Grid(this, nullptr, nullptr);
    LayOutLattice(mPuzzle);
    LayOutLattice(mDesignGrid);
    if (mDesignMode) {
        CentreOnCanvas(mPuzzle, *mApp, kNewDesignShift[mGridType]);
        CentreOnCanvas(mDesignGrid, *mApp, kStudioGridShift[mGridType]);
    } else {
        for (Grid* grid : {&mPuzzle, &mDesignGrid})
            grid->SetPosition(kEmptyLevelOrigin[mGridType].x, kEmptyLevelOrigin[mGridType].y);
    }
    // The jewelry keeps the box of the whole lattice, so that it stays in place while it is painted.
    for (Cell& cell : mPuzzle.Cells()) {
        cell.mFilled = 0;
        cell.Reset();
    }
    mPuzzle.SetBorders();
    for (Grid& piece : mPieces)
        EmptyPiece(piece);
    Reset(true);
}

void GameBoard::LayOutLattice(Grid& grid) const
{
    const Lattice lattice = (mDesignMode ? kStudioLattice : kPlayLattice)[mGridType];
    grid.Init();
    grid.CreateGrid(mGridType, lattice.cols, lattice.rows, FILL_GOLD);
    grid.CalcSize();
    grid.SetBorders();
}

void GameBoard::HoldCellSheets()
{
    if (!mCellSheetHolds[mGridType])
        mCellSheetHolds[mGridType].emplace(mGridType == GRID_DIAMONDS ? sGameDiamondsResources
                                                                      : sGameTrianglesResource);
}

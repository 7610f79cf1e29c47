// Everything that a grid reads of the screen that owns it, and all that it does to that screen.
#include "grid/Grid.h"
#include "grid/Shards.h"
#include "level/GameBoard.h"
#include "screens/HiddenJewels.h"
#include "screens/JewelStore.h"
#include "shell/Resources.h"

namespace {

// Handed on in Context only when a store owns the grid.
constexpr int kLevelsPerPictureInStore = 2;

// A jewelry that is being drawn may grow in any direction, so its rules visit every cell.
bool IsEditing(const GameBoard* board)
{
    // A grid without a board is never being edited, so a null pointer gives false.
    return board && (board->mLevelEditor || board->mDesignMode);
}

} // namespace

// Gathers a fresh snapshot on each call, so the rules that receive it need not know which screen
// owns the grid. A board takes precedence over a store, and a store over the hidden jewels screen;
// with no owner, only the jewelry is set here.
PlayContext Grid::Context() const
{
    PlayContext context;
    context.jewelry = this;
    if (mBoard) {
        context.level = mBoard->mLevel;
        context.gameMode = mBoard->mGameMode;
        context.fitPercent = mBoard->mConveyerFitPercent;
        context.carverUses = mBoard->mCarverUses;
        // On a board the rules look at the board's puzzle, even when this grid is a piece.
        context.jewelry = &mBoard->mPuzzle;
        context.pieces = mBoard->mPieces;
        // The board keeps two runs of amulet flags, one after the other, and a kind counts as held
        // if either of its flags is set.
        for (int i = 0; i < kAmuletKindCount; ++i)
            context.hasAmulet[i] = mBoard->mAmulets[i] || mBoard->mAmulets[kAmuletKindCount + i];
    } else if (mStore) {
        context.level = mStore->mLevel;
        context.levelsPerPicture = kLevelsPerPictureInStore;
        for (int i = 0; i < kAmuletKindCount; ++i)
            context.hasAmulet[i] = mStore->mAmulets[i] || mStore->mAmuletOffered[i];
    } else if (mHiddenJewels) {
        context.level = mHiddenJewels->mLevel;
    }
    return context;
}

void Grid::CalcSize()
{
    CalcSize(IsEditing(mBoard));
}

void Grid::CheckFirstandLastCells()
{
    FindCellRange(IsEditing(mBoard));
}

void Grid::CheckNeededColors()
{
    CheckNeededColors(Context());
}

void Grid::SetPiece(int shape, bool noSpecials, bool noGold, int polishMode, int wanted)
{
    SetPiece(shape, noSpecials, noGold, polishMode, wanted, Context());
}

void Grid::CreateConveyerPiece(Grid& jewelry, float speed)
{
    CreateConveyerPiece(jewelry, speed, Context());
}

void Grid::SetSpecialPiece(int type, int kind, int shape)
{
    SetSpecialPiece(type, kind, shape, Context());
}

int Grid::FindBonusGroup()
{
    if (!StartBonusGroup(Context().gameMode))
        return 0;
    // The board's flag is cleared only once a group has really been started; a failed start leaves
    // it alone.
    if (mBoard)
        mBoard->mBonusGroupFound = false;
    return 1;
}

void Grid::CheckJewelGroup()
{
    // Scoring comes before the board test, so it runs for a grid without a board too.
    const std::vector<GroupScore> scores = ScoreJewelGroups();
    if (!mBoard)
        return;
    for (const GroupScore& score : scores) {
        // ShowGroupAward is called only for praised groups, and the sound depends on its answer.
        if (score.praised && mBoard->ShowGroupAward(score.value, score.x, score.y))
            Board::PlaySound(SOUND_JEWEL_GROUP_READY, 1.0f, 0.0f, 1.0f);
        if (!mBoard->RunsHourglass())
            mBoard->GoldDustTail(score.x, score.y, score.bonus);
    }
}

int Grid::CheckCracks()
{
    const DamageReport report = AdvanceDamage();
    // Burning alone, with nothing shattered, still counts as a change and goes on to the scoring
    // below.
    if (report.shattered.empty() && !report.burned)
        return 0;
    if (mBoard) {
        for (const DamageReport::Shard& shard : report.shattered)
            ScatterShards(mBoard->mParticles, *this, mCells[shard.cell], shard.color);
        if (!mBoard->RunsHourglass())
            mBoard->mBonusPending[0] -= report.bonusLost;
    }
    // The groups are scored again after AdvanceDamage, so the scores reflect the grid as the
    // damage left it.
    CheckJewelGroup();
    return 1;
}

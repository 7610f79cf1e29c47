// When an enemy comes, which one, and what its defeat is worth.
#include "level/GameBoard.h"

#include "level/EnemyRemarks.h"
#include "platform/Chance.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

namespace {

constexpr int kRestTicks = 3000;
constexpr int kArrivalPeriod = 40;
constexpr float kEarliestProgress = 0.15f;
constexpr float kLatestProgress = 0.75f;
constexpr float kLeastPrey = 0.15f; // the part of the jewelry that a witch or a dragon must be able to harm
constexpr int kRewardFlightTicks = 190;

struct Reward {
    int value;
    int dust;
    int textShift;
};
constexpr std::array<Reward, kEnemyKindCount> kRewards{{{100, 200, 6}, {250, 400, 0}, {500, 600, 10}}};

constexpr int BitOf(int kind)
{
    return 1 << kind;
}

// A gem that can be cracked, or a slot that may get one.
bool TemptsWitch(const Cell& cell)
{
    if (cell.IsEmpty())
        return cell.mContent != SLOT_GOLD;
    return cell.mContent != GEM_GOLD && !cell.IsCracking() && cell.mOpalGroup == 0 && !cell.mGroupScored &&
           !cell.mGroupComplete;
}

} // namespace

void GameBoard::AddEnemy()
{
    const bool isDue = mGameMode != GAME_MODE_RELAXED && mEnemiesLeft > 0 && mEnemyMask != 0 && !mEnemy.mActive &&
                       mTickCount > mEnemyRestTick + kRestTicks && mTickCount % kArrivalPeriod == 0;
    if (!isDue || JewelryProgress() <= kEarliestProgress || JewelryProgress() >= kLatestProgress || !OneIn(10))
        return;
    if (mEnemyMask != BitOf(ENEMY_THIEF) && mPuzzle.CheckBonusGroupExist())
        return;
    const int kind = DrawEnemyKind();
    if (kind == ENEMY_THIEF || static_cast<float>(mPuzzle.CheckFilledJewels(kind)) / mPuzzle.mFilledCount > kLeastPrey)
        BringEnemy(kind);
}

// The same one twice running is made rare, the thief most of all.
int GameBoard::DrawEnemyKind() const
{
    for (;;) {
        const int kind = Rand(kEnemyKindCount);
        const bool isRepeat = mLastEnemyKind == kind + 1;
        if ((mEnemyMask & BitOf(kind)) && (!isRepeat || OneIn(kind == ENEMY_THIEF ? 5 : 2)))
            return kind;
    }
}

void GameBoard::BringEnemy(int kind)
{
    LevelRecord& record = mApp->mLevelRecords[mLevel - 1];
    mEnemy = Enemy(this, kind, record.mEnemyX[kind], record.mEnemyY[kind], &SparkleOf(kind), &mParticles);
    mLastEnemyKind = kind + 1;
    // With that many still to come the thief joins in, at a spot that is known to be free.
    if (mEnemiesLeft-- >= 3 && !(mEnemyMask & BitOf(ENEMY_THIEF))) {
        const int host = mEnemyMask & BitOf(ENEMY_WITCH) ? ENEMY_WITCH : ENEMY_DRAGON;
        record.mEnemyX[ENEMY_THIEF] = record.mEnemyX[host];
        record.mEnemyY[ENEMY_THIEF] = record.mEnemyY[host];
        mEnemyMask |= BitOf(ENEMY_THIEF);
    }
}

const BRAnimation& GameBoard::SparkleOf(int enemyKind) const
{
    return *std::array{&mThiefAnim, &mWitchAnim, &mDragonAnim}[enemyKind];
}

void GameBoard::UpdateEnemy()
{
    if (!mEnemy.mActive)
        return;
    if (mEnemy.mKind == ENEMY_WITCH && mEnemy.IsApproaching() && !mPuzzle.FilledCells().Any(TemptsWitch))
        mEnemy.DriveOff();
    mEnemy.Update();

    mFairy.mWings = true;
    mFairy.mBreath |= mEnemy.mKind != ENEMY_THIEF;
    mFairy.mBlink |= mEnemy.mKind == ENEMY_DRAGON && mTickCount % 50 == 0 && OneIn(2);
}

void GameBoard::EnemyDefeated(int kind)
{
    DropLoot(kind);
    const Reward& reward = kRewards[kind];
    const int x = static_cast<int>(mEnemy.Centre().x) + reward.textShift;
    const int y = static_cast<int>(mEnemy.Centre().y);
    ShowNumber(reward.value, x, y, FONT_AURIOL18B, 100);
    mPuzzle.mBonusValue += reward.value;
    // A reward that comes after the verdict must not overturn it.
    if (mLevelEndState == LEVEL_PLAYING)
        mPuzzle.CalcValue();
    if (!RunsHourglass())
        GoldDustTail(x, y, reward.dust);
    if (!mBalloon && JewelryProgress() < 0.95f) {
        const Remark remark = ReliefAt(kind, mEnemy.mTicks);
        AddFairyBalloon(remark.text, remark.pause, BALLOON_BELOW_LEFT, true);
    }
}

void GameBoard::DropLoot(int kind)
{
    const Vector2 from{mEnemy.Centre().x - 15, mEnemy.Centre().y + 5};
    if (kind == ENEMY_THIEF) {
        FlyCoin(mParticles2, from.x, from.y, 1);
        mPurse.Send(100 + 10 * Rand(10), kRewardFlightTicks);
    } else if (kind == ENEMY_WITCH) {
        FlyWitchScroll(from);
        SendToolUses(TOOL_FILLER, 5, kRewardFlightTicks);
    } else if (JewelryProgress() < 0.9f) {
        AddJewelsToConveyer(GiftSize());
    }
}

void GameBoard::EnemyWon(int kind, int slot)
{
    if (mBalloon)
        return;
    const Remark remark = LamentAt(kind, slot != 0, mLevel);
    AddFairyBalloon(remark.text, remark.pause, BALLOON_BELOW_LEFT, true);
}

// The three amulets, each of which drives off its own enemy once.
#include "level/GameBoard.h"

#include "shell/Resources.h"

namespace {

constexpr int kStrikeTicks = 210;
constexpr int kGlowStep = 2;

// Starts at one step and not at 0, because 0 means no glow and AmuletsGlow would never pulse it.
// With `once` the glow ends after a single rise and fall; without it, it repeats until FadeGlow.
void StartGlow(AmuletSlot& slot, bool once)
{
    slot.mGlow = kGlowStep;
    slot.mGlowRising = true;
    slot.mGlowStop = once;
}

void FadeGlow(AmuletSlot& slot)
{
    if (slot.mGlow > 0) {
        slot.mGlowRising = false;
        slot.mGlowStop = true;
    }
}

// Climbs by 2 from 2 to 254, then falls back to 2. There it either goes out or, without mGlowStop,
// turns and rises again.
void Pulse(AmuletSlot& slot)
{
    if (slot.mGlowRising) {
        slot.mGlow += kGlowStep;
        slot.mGlowRising = slot.mGlow < 254;
    } else if (slot.mGlow > kGlowStep) {
        slot.mGlow -= kGlowStep;
    } else if (slot.mGlowStop) {
        slot.mGlow = 0;
        slot.mGlowStop = false;
    } else {
        slot.mGlowRising = true;
    }
}

} // namespace

// Kinds count from 1 here but from 0 in the loops below, hence the kind + 1 in AmuletesUpdate.
void GameBoard::AmuletesSet(int amuletKind)
{
    mAmulets[amuletKind - 1] = 1;
    mAmuletSlots[amuletKind - 1].mReady = true;
    StartGlow(mAmuletSlots[amuletKind - 1], true);
}

void GameBoard::CheckAmulets()
{
    if (mAmuletsLocked)
        return;
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        AmuletSlot& slot = mAmuletSlots[kind];
        // Only the amulet that matches the approaching enemy can hover, so one press spends at
        // most one.
        slot.mHover =
            slot.mReady && mEnemy.IsApproaching() && mEnemy.mKind == kind && slot.mRect.Contains(mMouseX, mMouseY);
        if (!slot.mHover || !mPressPrimary)
            continue;
        FlyAmuletAtEnemy(kind);
        PlaySound(SOUND_AMULETE_ACTIVATE);
        mAmuletFlightTicks = kStrikeTicks;
        mAmulets[kind] = 0;
        slot.mReady = false;
        FadeGlow(slot);
        // Uses up the press, so that code reading it later does not act on it again.
        mPressPrimary = false;
    }
}

void GameBoard::AmuletesUpdate()
{
    // The blow lands when the flight ends, not at the press. If the enemy has gone by then, the
    // countdown just runs out.
    if (mAmuletFlightTicks > 0 && --mAmuletFlightTicks == 0 && mEnemy.mActive) {
        mEnemy.DriveOff();
        PlaySound(mEnemy.mKind == ENEMY_THIEF ? SOUND_AMULETE_THIEF : SOUND_AMULETE_DRAGON);
    }
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        // The upper half of mAmulets holds countdowns of amulets on their way; the lower half
        // marks those owned. An arrival of 1 becomes 0 and sets the amulet in the same tick.
        int& arrival = mAmulets[kEnemyKindCount + kind];
        if (arrival > 0 && --arrival == 0)
            AmuletesSet(kind + 1);
    }
}

// The right amulet calls for attention while its enemy approaches.
void GameBoard::AmuletsGlow()
{
    // The slot is looked up before mActive is tested, so mKind must be a valid index even with no
    // enemy about.
    if (AmuletSlot& slot = mAmuletSlots[mEnemy.mKind]; mEnemy.mActive && slot.mReady) {
        if (!mEnemy.IsApproaching())
            FadeGlow(slot);
        else if (slot.mGlow == 0)
            StartGlow(slot, false);
    }
    for (AmuletSlot& slot : mAmuletSlots)
        if (slot.mGlow > 0)
            Pulse(slot);
}

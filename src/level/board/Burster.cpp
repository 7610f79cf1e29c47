// The gem burster, which swallows the pieces that the player cannot use, at a price.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kLidSpeed = 3;
constexpr int kShutTicks = 300;
constexpr int kMisfitCost = 30;
constexpr int kWasteCost = 100; // of a piece that would have fitted
constexpr Point kMouth{71, 110};

} // namespace

// A small piece slips in while the lid is still half shut.
bool GameBoard::BursterTakes(const Grid& piece) const
{
    // A higher state means a lid further shut. At 270 a piece of two cells still gets in, while
    // one of three must wait until the lid is below 250.
    return mBursterUses != 0 && mBursterPhase == BURSTER_OPEN &&
           mGemBursterState < (piece.mFilledCount <= 2 ? 300 : 250);
}

// The piece is not released here. It is marked with mReservedB and laid over the mouth, and
// DigestInBurster releases it once the lid has shut over it.
void GameBoard::Burst(Grid& piece)
{
    ChargeForBurst(piece.CheckPieceAll(mPuzzle) ? kWasteCost : kMisfitCost);
    piece.mGlow = 0;
    for (Cell& cell : piece.Cells()) {
        cell.mEffectScale = 0;
        ClearSparkles(piece, cell);
    }
    piece.mReservedB = true;
    CentreOn(piece, kMouth.x, kMouth.y);

    // Closing starts from wherever the lid is drawn, be it on its way back or breathing with the
    // glow, so it does not jump.
    const int lid = std::max(mGemBursterState, mBursterLidIdle);
    if (lid == 0)
        PlaySound(SOUND_GEM_BURST_OPEN);
    PlaySound(SOUND_GEM_BURSTER_USE);
    mGemBursterState = lid + kLidSpeed;
    mBursterPhase = BURSTER_CLOSING;
    --mBursterUses;

    mPlaceTimes = {};
    mSlowPlacements = 0;
    ClearInfo();
}

void GameBoard::ChargeForBurst(int price)
{
    // The player cannot lose more than the jewelry is worth: with a value of 12 a misfit costs 12,
    // not 30. At a value of 0 nothing is charged and no text flies up.
    const int cost = std::clamp(mPuzzle.mValue, 0, price);
    mPuzzle.mBonusValue -= cost;
    mJewelryChanged = true;
    if (!RunsHourglass())
        mBonusPending[0] -= cost;
    constexpr Tint kRed = FlyingText::kLossColor;
    if (cost > 0)
        mSpareFlyingText.init(this, FormatString("-%d", cost), 76, 110, FONT_AURIOL14B, 255, 100, kRed.r, kRed.g,
                              kRed.b, kRed.a, AWARD_NONE, false);
}

void GameBoard::LightBurster()
{
    // DropZoneUpdate leaves a glow of 0 alone, so it needs at least 1 to start rising. A glow
    // already under way keeps its strength.
    mBursterGlow = std::max(mBursterGlow, 1);
    mBursterGlowRising = true;
    mBursterGlowStop = false;
    PlaySound(SOUND_GEM_BURSTER_GLOW);
}

void GameBoard::DimBurster()
{
    mBursterGlowRising = false;
    mBursterGlowStop = true;
}

void GameBoard::DropZoneUpdate()
{
    // The lid shuts at 3 a call but returns at 1, and stays where it is when no uses are left.
    if (mBursterPhase == BURSTER_CLOSING)
        CloseBurster();
    else if (mBursterPhase == BURSTER_CLOSED)
        DigestInBurster();
    else if (mGemBursterState > 0 && mBursterUses != 0)
        --mGemBursterState;

    // In the open phase the glow waits until the lid is fully back at 0. While closing or closed
    // it goes on, so that a dimmed glow can run out.
    if (mBursterGlow != 0 && (mGemBursterState == 0 || mBursterPhase != BURSTER_OPEN))
        PulseBurster();
}

void GameBoard::CloseBurster()
{
    DimBurster();
    mGemBursterState = std::min(std::max(mGemBursterState, mBursterLidIdle) + kLidSpeed, kBursterShut);
    if (mGemBursterState < kBursterShut)
        return;
    mBursterPhase = BURSTER_CLOSED;
    mBursterTicks = 0;
    AddBursterLightning();
    PlaySound(SOUND_GEM_BURST_CLOSE);
}

void GameBoard::DigestInBurster()
{
    // The first call after shutting releases the marked pieces, unseen under the lid. The 300th
    // brings the count to kShutTicks and reopens the burster.
    if (mBursterTicks++ == 0)
        for (Grid& piece : mPieces)
            if (piece.mActive && piece.mReservedB)
                Release(piece);
    if (mBursterTicks < kShutTicks)
        return;
    mBursterPhase = BURSTER_OPEN;
    mBursterGlowStop = false;
    // A misfit may have been picked up while the burster was shut, so the light is decided again
    // here.
    if (Grid* held = HeldPiece(); held && !held->CheckPieceAll(mPuzzle))
        LightBurster();
}

// The lid breathes with the glow.
void GameBoard::PulseBurster()
{
    if (mBursterGlowRising) {
        mBursterGlow = std::min(mBursterGlow + 2, 255);
        // Above 252 the rise always ends; from 195 on each step has a 1 in 8 chance to end it, so
        // the peaks differ in height.
        mBursterGlowRising = mBursterGlow <= 252 && !(mBursterGlow >= 195 && OneIn(8));
    } else if (mBursterGlow > 3) {
        mBursterGlow -= 2;
    } else {
        // At the bottom a requested stop ends the glow at 0; otherwise it starts again from 1. The
        // request is used up either way.
        mBursterGlowRising = !mBursterGlowStop;
        mBursterGlow = mBursterGlowStop ? 0 : 1;
        mBursterGlowStop = false;
    }
    // In whole numbers, so a glow of 255 lifts the idle lid to 170, and 0 puts it back to 0.
    mBursterLidIdle = 2 * mBursterGlow / 3;
}

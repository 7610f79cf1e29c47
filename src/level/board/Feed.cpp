// Which pieces come onto the conveyor, and when.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Decides when a piece enters the conveyor and what it looks like. CounterUpdate runs the clock:
// when a feed is due and the entry is clear it calls FeedPiece, otherwise it rerolls waiting
// pieces or shortens the time to the next feed. Requested feeds and gifts come in beside that
// rhythm, and egg pieces are rolled here too. All of them draw on the shared piece pool,
// mFeedCounter, mFeedSpeed and mFastFeed. The colours the jewelry needs are checked before pieces
// are rolled, because the rolls use the wanted kind.
constexpr int kFullBelt = 8;
constexpr int kEntryGap = 180;
constexpr int kBeltMiddle = 400;
constexpr float kFastFeedFactor = 3;
constexpr int kCloverStopsFeedAt = 200;
constexpr int kCloverSoundAt = 75;
constexpr float kLastCloverProgress = 0.9f;

constexpr bool kNoSpecials = true;

// A waiting piece counts: it has its place at the belt's left end.
bool IsOnBelt(const Grid& piece)
{
    return piece.mActive && piece.mConveyorState != CONVEYOR_OFF;
}

bool IsWaiting(const Grid& piece)
{
    return piece.mActive && piece.mConveyorState == CONVEYOR_UNFIT;
}

int RandomShape(int gridType)
{
    return Rand(gridType == GRID_TRIANGLES ? 6 : 7);
}

void MoveToEntry(Grid& piece, int x)
{
    // The position and mPosX are set together, as RequestFeed also does. The piece is centred on
    // the belt's height, so its size must be final by now.
    piece.SetPosition(x, kBeltEntryY - piece.mHeight / 2);
    piece.mPosX = x;
}

} // namespace

void GameBoard::CounterUpdate()
{
    // The old value is tested against 0 and the increased one against the period. At the period
    // the counter restarts at 1, and the belt may be hurried once more.
    const bool isDue = mFeedCounter++ == 0 || mFeedCounter == mFeedPeriod;
    if (mFeedCounter == mFeedPeriod) {
        mFeedCounter = 1;
        mFeedCatchUp = false;
    }
    if (isDue && MayFeed())
        FeedPiece();
    else if (!mJewelryComplete && !RerollWaitingPieces() && !mFeedCatchUp)
        HurryShortBelt();
    // During a fast feed the counter stays one short of the period, so a piece is due on each
    // update.
    if (mFastFeed > 0)
        mFeedCounter = mFeedPeriod - 1;
}

int GameBoard::CountBeltPieces(int leftOf) const
{
    return std::ranges::count_if(mPieces, [leftOf](const Grid& piece) { return IsOnBelt(piece) && piece.mX < leftOf; });
}

bool GameBoard::MayFeed() const
{
    const bool cloverIsLanding = mCloverTicks > 0 && mCloverTicks <= kCloverStopsFeedAt;
    // A fast feed ignores the gap at the entry. Otherwise a waiting piece, which sits left of x
    // 180, holds back the next one.
    return !mJewelryComplete && !cloverIsLanding && (mFastFeed > 0 || CountBeltPieces(kEntryGap) == 0);
}

void GameBoard::FeedPiece()
{
    Grid* piece = TakeFreePiece();
    if (!piece)
        return;
    // Counted before the new piece goes on the belt, so it does not count itself.
    const bool entryIsCrowded = CountBeltPieces(kBeltMiddle) > 1;
    mPuzzle.CheckNeededColors();
    piece->CreateConveyerPiece(mPuzzle, mFeedSpeed);
    if (piece->mScroll == SCROLL_LUCKY && (entryIsCrowded || JewelryProgress() > kLastCloverProgress))
        piece->mConveyorState = CONVEYOR_UNFIT;
    piece->mSpeed = TakeFeedSpeed(piece->mSpeed);
    if (piece->mConveyorState == CONVEYOR_ON)
        mFeedSpeed = mBeltSpeed;
}

// Under a fast feed a call uses up one of the requested pieces, so it must be made once per piece.
// A belt speed of 0.75 then gives 2.25.
float GameBoard::TakeFeedSpeed(float usual)
{
    if (mFastFeed == 0)
        return usual;
    --mFastFeed;
    return mBeltSpeed * kFastFeedFactor;
}

// The emptier the belt, the sooner and the faster its next piece comes.
void GameBoard::HurryShortBelt()
{
    const int missing = kFullBelt - CountBeltPieces(GetWidth());
    if (missing <= 0)
        return;
    // With six pieces on the Normal belt two are missing: haste is 0.25, speed rises from 0.85 to
    // about 1.06, and the counter jumps to 9 of 40. An empty belt is due on the next update.
    const float haste = static_cast<float>(missing) / kFullBelt;
    mFeedSpeed = mBeltSpeed * (1 + haste);
    mFeedCounter = static_cast<int>(haste * mFeedPeriod) - 1;
    mFeedCatchUp = true;
}

// False when no piece was waiting.
bool GameBoard::RerollWaitingPieces()
{
    bool anyWaiting = false;
    for (Grid& piece : mPieces) {
        if (!IsWaiting(piece))
            continue;
        anyWaiting = true;
        Reroll(piece);
        if (MayEnter(piece)) {
            piece.mConveyorState = CONVEYOR_ON;
            piece.TurnForBelt();
            mFeedSpeed = mBeltSpeed;
        }
    }
    return anyWaiting;
}

// The longer a piece has waited, the smaller its shape, until one fits.
void GameBoard::Reroll(Grid& piece)
{
    // This is the shared feed counter, not a clock of the piece's own, so the stages begin again
    // when the period wraps.
    const int waited = mFeedCounter;
    if (waited < 4)
        piece.SetShape(mPuzzle, true);
    else
        piece.mShape = waited == 4 ? RandomShape(mGridType) : Rand(piece.mShape + 1);
    // Specials are open up to 4, then allowed about two times in three at 5, and one in three from
    // 6 on.
    const bool maySpecial = waited < 5 || (!OneIn(3) && (waited < 6 || !OneIn(2)));
    mPuzzle.CheckNeededColors();
    piece.SetPiece(piece.mShape, !maySpecial, false, POLISH_BY_CHANCE, mPuzzle.mWantedKind);
    MoveToEntry(piece, -(piece.mWidth / 2));
}

bool GameBoard::MayEnter(Grid& piece)
{
    if (piece.mScroll == SCROLL_LUCKY)
        return CountBeltPieces(kBeltMiddle) > 1 && JewelryProgress() < kLastCloverProgress;
    // Items enter without a fit test. A gem is tested by chance, and from count 11 on about a
    // third of those are let in untested, so that waiting comes to an end.
    const bool mustFit = !piece.IsItem() && Rand(100) <= mConveyerFitPercent && (mFeedCounter < 11 || !OneIn(3));
    return !mustFit || piece.CheckPieceAll(mPuzzle);
}

void GameBoard::DropWaitingPieces()
{
    for (Grid& piece : mPieces)
        if (IsWaiting(piece))
            Release(piece);
}

void GameBoard::RequestFeed()
{
    if (mPieceHeld || mFastFeed > 0)
        return;
    // Waiting pieces go first; they would otherwise fill places in the count of missing ones.
    DropWaitingPieces();
    constexpr int kOpeningX = 40;
    const auto hidden = std::ranges::find_if(
        mPieces, [](const Grid& piece) { return IsOnBelt(piece) && piece.mX < kOpeningX - piece.mWidth; });
    // One piece still hidden at the left is pulled forward until its right edge is at x 40.
    if (hidden != mPieces.end())
        hidden->mPosX = hidden->mX = kOpeningX - hidden->mWidth;
    for (Grid& piece : mPieces)
        if (IsOnBelt(piece))
            piece.mSpeed = mBeltSpeed * kFastFeedFactor;

    const int missing = kFullBelt - CountBeltPieces(GetWidth());
    // A full belt just runs faster. Otherwise the missing number becomes the fast feed, starting
    // on the next update.
    if (missing > 0) {
        mFastFeed = missing;
        mFeedCounter = mFeedPeriod - 1;
        mFeedRequested = true;
    }
}

void GameBoard::FourLeafUpdate()
{
    if (mCloverTicks == 0)
        return;
    // Zero means no clover is running. The count sounds at 75 and brings the gift at 0; MayFeed
    // has kept ordinary feeds away since 200.
    if (--mCloverTicks == kCloverSoundAt)
        PlaySound(SOUND_FOUR_CLOVER);
    else if (mCloverTicks == 0)
        AddJewelsToConveyer(GiftSize());
}

int GameBoard::GiftSize() const
{
    return JewelryProgress() > 0.7f ? 3 : 5;
}

// A gift is made to fit more often than what the belt usually brings.
bool GameBoard::GiftMustFit() const
{
    // The chance lies halfway between the usual one and certainty: 60 percent becomes 80.
    return Rand(100) <= (mConveyerFitPercent + 100) / 2;
}

void GameBoard::AddJewelsToConveyer(int count)
{
    DropWaitingPieces();
    for (int i = 0; i < count; ++i) {
        mPuzzle.CheckNeededColors();
        Grid* piece = TakeFreePiece();
        if (!piece)
            break;
        RollGift(*piece);
        // Set before the next round, or TakeFreePiece would return this same grid.
        piece->mActive = true;
        piece->mConveyorState = CONVEYOR_ON;
        piece->mSpeed = TakeFeedSpeed(mFeedSpeed + 1);
        MoveToEntry(*piece, 50 - piece->mWidth);
        piece->TurnForBelt();
    }
    mFeedSpeed = mBeltSpeed;
}

// Gems that the jewelry wants first; failing that, something small.
void GameBoard::RollGift(Grid& piece)
{
    constexpr int kTriesEach = 5;
    // Five tries use shapes 0 to 4 and the wanted kind, five more use shapes 0 to 2 of any kind.
    // The need to fit is drawn anew each time, and if all ten fail the last roll stays.
    for (int attempt = 0; attempt < 2 * kTriesEach; ++attempt) {
        if (attempt < kTriesEach)
            piece.SetPiece(Rand(5), kNoSpecials, true, POLISH_ALWAYS, mPuzzle.mWantedKind);
        else
            piece.SetPiece(Rand(3), kNoSpecials, false, POLISH_ALWAYS, WANTED_ANY);
        if (!GiftMustFit() || piece.CheckPieceAll(mPuzzle))
            return;
    }
}

GameBoard::FabergeFit GameBoard::CreateFabergePiece(int index)
{
    Grid& piece = mPieces[index];
    const FabergeFit fit = RollFabergePiece(piece);
    piece.mActive = true;
    piece.mConveyorState = CONVEYOR_ON;
    piece.TurnForBelt();
    CentreOn(piece, mMouseX, mMouseY);
    AddEggStars(piece);
    return fit;
}

// Without a gem burster the player could not be rid of a misfit, so the egg tries harder.
GameBoard::FabergeFit GameBoard::RollFabergePiece(Grid& piece)
{
    // With 10 tries, the first 3 let SetShape choose from the jewelry and the rest pick at random;
    // with 30 it is the first 10.
    const int tries = mBursterUses != 0 ? 10 : 30;
    mPuzzle.CheckNeededColors();
    for (int attempt = 0;; ++attempt) {
        if (attempt < tries / 3)
            piece.SetShape(mPuzzle, false);
        else
            piece.mShape = RandomShape(mGridType);
        piece.SetPiece(piece.mShape, kNoSpecials, attempt < tries / 2, POLISH_ALWAYS, mPuzzle.mWantedKind);
        // The last try is accepted without a test, which ends the loop. With a burster at hand an
        // earlier try may also be accepted so, and the result tells the caller that the fit is
        // unknown.
        if (attempt == tries - 1 || (mBursterUses != 0 && !GiftMustFit()))
            return FABERGE_UNTESTED;
        if (piece.CheckPieceAll(mPuzzle))
            return FABERGE_FITS;
    }
}

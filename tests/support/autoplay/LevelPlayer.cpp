/*
 * Plays a level in small steps: each pass of PlayToVerdict answers a balloon, makes one move or
 * lets one frame pass. A move first rids the hand of any held piece, then tries to collect, place,
 * use a tool or make room, and waits if nothing came of it. Taking a piece leads through Take to
 * PutHeldPieceDown, which drops it on a spot or discards it. The game runs on during every
 * gesture, so the board is read again after each pause instead of trusting what was seen before.
 * mIdleSeconds carries the waiting time from move to move and decides when a tool may be spent.
 */
#include "support/autoplay/LevelPlayer.h"

#include "framework/AlphaButton.h"
#include "framework/TickClock.h"
#include "framework/Transition.h"

#include <algorithm>

namespace {

constexpr int kInSightX = 95;
constexpr int kCrowdedBelt = 4;
constexpr int kJammedX = 200;
constexpr Point kBurster{71, 110};
constexpr Point kNowhere{720, 230};
constexpr int kWorthPolishing = 150;
constexpr int kWorryingMeter = 65;
constexpr int kLowSandTicks = 4000;
constexpr float kGlance = 0.4f;
constexpr float kPatience = 2; // seconds without a fitting piece before a tool is spent

const Grid* HeldPieceOf(const GameBoard& board)
{
    const auto held =
        std::ranges::find_if(board.mPieces, [](const Grid& piece) { return piece.mActive && piece.mHeld; });
    return held == board.mPieces.end() ? nullptr : &*held;
}

// A held piece floats above the finger, and less so near the top of the screen.
int FingerYFor(int bottom)
{
    int y = bottom;
    // The lift depends on the finger's own height, so the place is found by stepping down. For a
    // bottom at 100, a finger at 120 is lifted 21 to 99, one short, and 121 gives 100. From 232
    // down the lift is the full 48.
    while (y - std::clamp((y - 32) * 48 / 200, 0, 48) < bottom)
        ++y;
    return y;
}

Point AimAt(const Grid& grid, const Cell& cell)
{
    const Point centre = CentreOf(BoxOf(grid, cell));
    return {centre.x, centre.y + cell.CentroidDrop()};
}

} // namespace

// The board and its puzzle are kept by reference and must outlive the player. The whims are seeded
// from the frame count, so the same count gives the same sequence.
LevelPlayer::LevelPlayer(HeadlessEngine& engine, const GameBoard& board, PlayStyle style, float thinking)
    : mBoard(board), mStyle(style), mHand(engine, thinking), mEye(board.mPuzzle), mWhim(engine.FrameCount() + 1)
{
}

bool LevelPlayer::PlayToVerdict(int mostMinutes)
{
    while (mBoard.mLevelEndState == LEVEL_PLAYING) {
        // Measured by the board's own tick count, not from the moment of this call.
        if (mBoard.mTickCount > mostMinutes * 60 * TickClock::kTicksPerSecond)
            return false;
        if (AnswerFairy())
            continue;
        if (mBoard.IsRunning() && mBoard.mIntroPhase == INTRO_OVER)
            Move();
        else
            mHand.WaitOneFrame(); // so as to stop right at the verdict, before the time left is paid out
    }
    return true;
}

void LevelPlayer::Move()
{
    // A piece can still be in the hand from an earlier move, and it must go before another is
    // taken.
    if (HeldPieceOf(mBoard)) {
        PutHeldPieceDown();
        return;
    }
    // The chain below stops at the first action that succeeds, so a move does one thing at most.
    // Careful play collects before it places, careless play only afterwards.
    const bool isCareful = mStyle == PlayStyle::Careful;
    // Coins and eggs never leave the belt by themselves, so even the careless clear them when there is nothing to
    // place.
    if ((isCareful && (UseAmulet() || CollectItem() || UseCaseItem())) || PlacePiece() || CollectItem()) {
        mIdleSeconds = 0;
        return;
    }
    // Each idle wait adds 0.4 seconds, so a tool is spent after five of them. Spending one does
    // not reset the count: if still nothing fits, the next move may spend another at once.
    const bool spendsTool = isCareful && mIdleSeconds >= kPatience && (UseCarver() || UseFiller());
    if (!spendsTool && !MakeRoom())
        Wait();
}

// A balloon with a button is read and answered; one that would stay for ever is tapped away.
bool LevelPlayer::AnswerFairy()
{
    const Balloon* balloon = mBoard.mBalloon.get();
    // A balloon that is still fading in is not answered yet, and the false lets the level go on
    // meanwhile.
    if (!balloon || !balloon->mFadingIn || balloon->mAlpha < 255 || mBoard.mTransitionState != TRANSITION_IDLE)
        return false;
    if (mBoard.HasBlockingBalloon()) {
        mHand.Wait(2);
        mHand.Press(*Balloon::m_YesButton);
    } else if (balloon->mTimer == 0 && !mBoard.mPieceHeld) {
        mHand.Wait(2);
        mHand.Tap(kNowhere);
    } else {
        return false;
    }
    return true;
}

bool LevelPlayer::UseAmulet()
{
    const Enemy& enemy = mBoard.mEnemy;
    // Only the amulet for this enemy's kind is considered, and only from a meter of 65.
    const AmuletSlot& amulet = mBoard.mAmuletSlots[enemy.mKind];
    if (!enemy.IsApproaching() || enemy.mMeter < kWorryingMeter || !amulet.mReady || mBoard.mAmuletsLocked)
        return false;
    mHand.Think();
    mHand.Tap(CentreOf(amulet.mRect));
    return true;
}

bool LevelPlayer::CollectItem()
{
    for (const Grid* piece : BeltPieces()) {
        // An egg stays on the belt until there is a free case place or an open burster.
        if (piece->IsItem() && (!piece->mFabergeEgg || CanGetRidOfAPiece())) {
            Take(*piece);
            return true;
        }
    }
    return false;
}

bool LevelPlayer::UseCaseItem()
{
    for (const Grid* item : CasePieces()) {
        const bool sandIsLow = mBoard.RunsHourglass() && mBoard.mTimeLimit - mBoard.mTimeElapsed < kLowSandTicks;
        // The eye counts as shut only if it is neither at work nor present as an effect in the
        // case, so a second scroll is not spent on top of the first.
        const bool eyeIsShut =
            mBoard.mGoldenEyeTicks == 0 &&
            std::ranges::count(mBoard.mJewelCase, CASE_EFFECT_GOLDEN_EYE, &JewelCaseSlot::mEffect) == 0;
        const bool isUseful = (item->mFabergeEgg && CanGetRidOfAPiece()) || item->mScroll == SCROLL_LUCKY ||
                              (item->mScroll == SCROLL_MAGIC_POLISHER && std::ssize(BeltPieces()) > 1) ||
                              (item->mScroll == SCROLL_TIME && sandIsLow) ||
                              (item->mScroll == SCROLL_GOLDEN_EYE && eyeIsShut);
        if (isUseful) {
            Take(*item);
            return true;
        }
    }
    return false;
}

bool LevelPlayer::PlacePiece()
{
    std::vector<const Grid*> pieces = BeltPieces();
    std::ranges::copy(CasePieces(), std::back_inserter(pieces));
    Choice best;
    // Only a higher rating replaces the best, so on a tie the earlier piece wins: the belt from
    // right to left, then the case.
    for (const Grid* piece : pieces)
        if (const auto spot = ChooseSpot(*piece); spot && (!best.piece || spot->rating > best.spot.rating))
            best = {piece, *spot};
    if (!best.piece)
        return false;

    const Grid& piece = *best.piece;
    const bool canPolish = mBoard.mPolisherUses > 0 && !mBoard.mPolisherLocked && IsRiding(piece) && !piece.mPolished;
    // Polishing comes before taking, while the piece still rides the belt. It moves on meanwhile,
    // so its place is asked for at the moment of the tap.
    if (mStyle == PlayStyle::Careful && canPolish && piece.mValue >= kWorthPolishing)
        UseTool(*mBoard.mPolisherButton, [&] { return Where(piece); });
    Take(piece);
    return true;
}

std::optional<Spot> LevelPlayer::ChooseSpot(const Grid& piece)
{
    std::vector<Spot> spots = mEye.SpotsFor(piece);
    // std::ranges::max needs at least one element, so having no spots is answered here.
    if (spots.empty())
        return std::nullopt;
    // Random ratings from 0 to 999 make the choice of place random, and that of the piece too,
    // since PlacePiece compares the same ratings.
    if (mStyle == PlayStyle::Careless)
        for (Spot& spot : spots)
            spot.rating = static_cast<int>(mWhim() % 1000);
    return std::ranges::max(spots, {}, &Spot::rating);
}

bool LevelPlayer::UseCarver()
{
    if (mBoard.mCarverUses == 0 || mBoard.mCarverLocked)
        return false;
    for (const Grid* piece : BeltPieces()) {
        if (const Cell* cell = mEye.CellToCarve(*piece)) {
            UseTool(*mBoard.mCarverButton, [&] { return AimAt(*piece, *cell); });
            return true;
        }
    }
    return false;
}

bool LevelPlayer::UseFiller()
{
    // Only a slot with no open neighbour is filled, a hole of a single cell.
    const Cell* slot = mEye.LoneliestSlot();
    if (mBoard.mFillerUses == 0 || mBoard.mFillerLocked || !slot || mEye.OpenNeighbours(*slot) > 0)
        return false;
    UseTool(*mBoard.mFillerButton, [&] { return AimAt(mBoard.mPuzzle, *slot); });
    return true;
}

// Nothing on the belt fits. When no more can come in, a piece must go.
bool LevelPlayer::MakeRoom()
{
    const std::vector<const Grid*> pieces = BeltPieces();
    // The belt is jammed when four or more pieces ride it and the leftmost, at the back of the
    // list, is left of x 200 and almost still. The count is tested first, so back() is not called
    // on an empty list.
    const bool isJammed =
        std::ssize(pieces) >= kCrowdedBelt && pieces.back()->mX < kJammedX && pieces.back()->mSpeed < 0.5f;
    const auto misfit = std::ranges::find_if(pieces, [](const Grid* piece) { return !piece->IsItem(); });
    const bool mayBurst =
        IsBursterOpen() && mBoard.mBursterUses > 1; // the last use is for a piece that sticks to the hand
    const bool mayStore = mStyle == PlayStyle::Careful && std::ssize(CasePieces()) < kJewelCasePlaces / 2;
    if (!isJammed || misfit == pieces.end() || !(mayBurst || mayStore))
        return false;
    // As long as the piece still fits nowhere, this ends in Discard.
    Take(**misfit);
    return true;
}

void LevelPlayer::Wait()
{
    // More pieces are called for only from the second idle wait on, and only while fewer than four
    // are in sight.
    if (mStyle == PlayStyle::Careful && mIdleSeconds >= kGlance && std::ssize(BeltPieces()) < kCrowdedBelt &&
        mBoard.mFeedButton->mHitEnabled)
        mHand.Press(*mBoard.mFeedButton);
    mHand.Wait(kGlance);
    mIdleSeconds += kGlance;
}

// From right to left.
std::vector<const Grid*> LevelPlayer::BeltPieces() const
{
    std::vector<const Grid*> pieces;
    for (const Grid& piece : mBoard.mPieces)
        if (IsRiding(piece) && !IsPlaceholder(piece) && CentreOf(BoxOf(piece)).x > kInSightX)
            pieces.push_back(&piece);
    // MakeRoom relies on this order to find the leftmost piece at the back.
    std::ranges::sort(pieces, std::greater{}, &Grid::mX);
    return pieces;
}

std::vector<const Grid*> LevelPlayer::CasePieces() const
{
    std::vector<const Grid*> pieces;
    // mPieceIndex counts from 1 and 0 marks an empty place, so 3 means mPieces[2].
    for (const JewelCaseSlot& slot : mBoard.mJewelCase)
        if (slot.mPieceIndex != 0)
            pieces.push_back(&mBoard.mPieces[slot.mPieceIndex - 1]);
    return pieces;
}

Point LevelPlayer::Where(const Grid& piece) const
{
    for (const JewelCaseSlot& slot : mBoard.mJewelCase)
        if (slot.mPieceIndex != 0 && &mBoard.mPieces[slot.mPieceIndex - 1] == &piece)
            return CentreOf(slot.mRect);
    return CentreOf(BoxOf(piece));
}

const JewelCaseSlot* LevelPlayer::FreeCasePlace() const
{
    const auto slot = std::ranges::find(mBoard.mJewelCase, 0, &JewelCaseSlot::mPieceIndex);
    return slot == mBoard.mJewelCase.end() ? nullptr : &*slot;
}

bool LevelPlayer::IsBursterOpen() const
{
    return mBoard.mBursterUses != 0 && mBoard.mBursterPhase == BURSTER_OPEN && mBoard.mGemBursterState < 250;
}

bool LevelPlayer::CanGetRidOfAPiece() const
{
    return FreeCasePlace() || IsBursterOpen();
}

// An item is collected by the same gesture, and then nothing is in the hand.
void LevelPlayer::Take(const Grid& piece)
{
    mHand.Think();
    // The game ran on during the thinking, so the piece may have gone or play may have stopped.
    if (!piece.mActive || !mBoard.IsRunning())
        return;
    mHand.Grab(Where(piece));
    if (HeldPieceOf(mBoard))
        PutHeldPieceDown();
    else
        mHand.LetGoOfNothing();
}

void LevelPlayer::PutHeldPieceDown()
{
    // Must only be called with a piece in the hand, as the pointer is not tested here.
    const Grid& piece = *HeldPieceOf(mBoard);
    // The spot is looked for again with the piece as it now is in the hand. The turning comes
    // before the drop, because bottomMiddle belongs to the turned outline.
    if (const auto spot = ChooseSpot(piece)) {
        mHand.Turn(spot->turns);
        DropAt(spot->bottomMiddle);
    } else {
        Discard(piece);
    }
}

void LevelPlayer::DropAt(Point bottomMiddle)
{
    mHand.CarryAndDrop({bottomMiddle.x, FingerYFor(bottomMiddle.y)});
}

// The case costs nothing, but half of it is kept free.
void LevelPlayer::Discard(const Grid& piece)
{
    // Careful play uses the case while it is less than half full, then the burster. Any free place
    // serves when the burster is shut, and with neither the piece is dropped at kNowhere.
    const JewelCaseSlot* place = FreeCasePlace();
    const bool prefersCase = mStyle == PlayStyle::Careful && std::ssize(CasePieces()) < kJewelCasePlaces / 2;
    Point target = kNowhere;
    if (place && (prefersCase || !IsBursterOpen()))
        target = CentreOf(place->mRect);
    else if (IsBursterOpen())
        target = kBurster;
    // DropAt takes the bottom of the piece, so half its height is added to bring its middle to the
    // target: 80 high over the burster at y 110 gives 150.
    DropAt({target.x, target.y + piece.mHeight / 2});
}

void LevelPlayer::UseTool(const AlphaButton& button, const std::function<Point()>& aim)
{
    mHand.Press(button);
    mHand.Think();
    // If the press did not bring up a tool, nothing is tapped. If the tool is still in hand after
    // the tap, the pointer is chosen again, so that later gestures do not use it.
    if (mBoard.mMagicTool != TOOL_POINTER)
        mHand.Tap(aim());
    if (mBoard.mMagicTool != TOOL_POINTER)
        mHand.Press(*mBoard.mPointerButton);
}

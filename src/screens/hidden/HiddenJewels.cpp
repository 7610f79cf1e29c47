// Picking pieces out of the heap and dropping them on their slots.
#include "screens/HiddenJewels.h"

#include "engine/Log.h"
#include "framework/PCImage.h"
#include "framework/PictureSheet.h"
#include "framework/TickClock.h"
#include "grid/Grid.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "shell/MusicSlot.h"
#include "shell/PlayerProfile.h"
#include "shell/Resources.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kTargetHintShown = 57; // an entry of the profile's hints
constexpr int kTargetHintText = 85;
constexpr int kTargetHintTicks = 1000;

constexpr int kSlotRowY = 451;
constexpr int kFieldLeft = 100;
constexpr int kFieldRight = 720;
constexpr int kFieldTop = 60;
constexpr int kFieldBottom = 440;

// A found target swells: its coin leaves on the way, and then it is gone.
constexpr float kFoundScale = 1.001f;
// Growth starts at 1.001 and adds 0.01 for a step of 1, so the coin leaves after about 40 such
// steps and the target is gone after about 100.
constexpr float kPayingScale = 1.4f;
constexpr float kGoneScale = 2;

TickClock sClock;

bool Inside(int x, int y, int left, int top, int width, int height)
{
    // All four comparisons are strict, so a point exactly on an edge is outside, and a box without
    // width or height contains nothing.
    return x > left && x < left + width && y > top && y < top + height;
}

// The bounding box is tested first as a cheap way out, then the filled cells, so a click through a
// gap reaches the piece below. Cell positions are relative to the piece's mMinX and mMinY: a cell
// at 130 in a piece with mMinX 100 and mX 400 starts at 430.
bool Covers(const Grid& piece, int x, int y)
{
    if (!piece.mActive || !Inside(x, y, piece.mX, piece.mY, piece.mWidth, piece.mHeight))
        return false;
    for (int i = piece.mFirstCell; i < piece.mEndCell; ++i) {
        const Cell& cell = piece.mCells[i];
        if (cell.mFilled &&
            Inside(x, y, cell.mX + piece.mX - piece.mMinX, cell.mY + piece.mY - piece.mMinY, cell.mWidth, cell.mHeight))
            return true;
    }
    return false;
}

// Brings one coordinate back into the field, with a little scatter so that pieces do not line up
// along the edge. With size 50 and high 720, position 690 would end at 740, so it becomes 670 less
// the random part. The low edge is tested last and wins if the piece does not fit between both.
int PullInside(int position, int size, int low, int high)
{
    if (position + size > high)
        position = high - size - Rand(10);
    return position < low ? low + Rand(10) : position;
}

} // namespace

HiddenJewels::HiddenJewels(GameApp* app)
    : MiniGame(app, {.group = &sHiddenJewelsResources,
                     .musicSlot = MUSIC_HIDDEN_JEWELS,
                     .intro = 35,
                     .introBalloonY = 340,
                     .exitX = 605,
                     .exitY = 0,
                     .coinFlightTicks = 157})
{
    CreateHiddenJewels();
    Begin();
}

HiddenJewels::~HiddenJewels() = default;

Board* HiddenJewels::UpdateF(float step)
{
    // Game logic runs in whole ticks, as many as the clock reports and perhaps none, while the
    // swelling and the effects follow the step of the frame.
    for (int ticks = sClock.NextFrame(); ticks > 0; --ticks)
        Update();
    UpdateFoundTargets(step);
    UpdateEffects(step);
    return nullptr;
}

void HiddenJewels::Update()
{
    BeginTick();
    if (ClockRuns())
        ++mTimeElapsed;
    UpdateEnding();
    // A press takes the sign away early; without one it goes when the tick count reaches
    // kGetReadyTicks.
    if (mTick == kGetReadyTicks || (mTick < kGetReadyTicks && mMouseDown.IsPressed()))
        DismissSign();
    UpdateBalloon();
    // With a piece in hand a press means putting it down, so the buttons must not take it.
    mButtons.SetDisabled(mHolding || IsLeaving());

    if (!IntroIsShown() && !HasEnded() && mTransitionState == TRANSITION_IDLE) {
        MouseOverUpate();
        // The order matters. MouseOverUpate clears the highlights and moves the carried piece
        // before the press is judged. PieceCheckUpdate then consumes the press, so that
        // CheckPieces, which runs in the same tick once the hand is empty, does not pick the same
        // piece up again.
        if (mHolding && mMouseDown.IsPressed())
            PieceCheckUpdate();
        if (!mHolding)
            CheckPieces();
    }
    EndTick();
}

// A piece dropped on its slot keeps mHeld but loses mActive, which is why both are tested. The
// result is -1 with an empty hand.
int HiddenJewels::CarriedPiece() const
{
    const auto carried =
        std::find_if(mPieces.begin(), mPieces.end(), [](auto& piece) { return piece->mActive && piece->mHeld; });
    return carried == mPieces.end() ? -1 : static_cast<int>(carried - mPieces.begin());
}

// The end of mStack is the top of the heap, so the search runs backwards and the uppermost piece
// under the point wins. The result is an index into mPieces, or -1.
int HiddenJewels::PieceAt(int x, int y) const
{
    const auto top = std::find_if(mStack.rbegin(), mStack.rend(), [&](int i) { return Covers(*mPieces[i], x, y); });
    return top == mStack.rend() ? -1 : *top;
}

// Gives null for a piece that no active target asks for; callers must test for it.
const HiddenTarget* HiddenJewels::TargetOf(int index) const
{
    const auto target =
        std::find_if(mTargets.begin(), mTargets.end(), [index](auto& t) { return t.mActive && t.mPiece == index; });
    return target == mTargets.end() ? nullptr : &*target;
}

bool HiddenJewels::PointerIsOver(const HiddenTarget& target) const
{
    const BRRect& box = target.mBox;
    // The box is centred on its x and y, so the pointer is shifted by half the size before the
    // corner-based test. A box 60 wide at x 300 is hit from about 270 to 330.
    return target.mActive && box.Contains(mPointerX + box.width / 2, mPointerY + box.height / 2);
}

void HiddenJewels::MouseOverUpate()
{
    for (const std::unique_ptr<Grid>& piece : mPieces)
        piece->mHighlighted = 0;
    const int carried = CarriedPiece();
    if (carried < 0)
        return;
    Grid& piece = *mPieces[carried];
    piece.SetPosition(mPointerX - piece.mWidth / 2, mPointerY - piece.mHeight / 2);
    const HiddenTarget* target = TargetOf(carried);
    piece.mHighlighted = target && PointerIsOver(*target);
}

void HiddenJewels::CheckPieces()
{
    const int index = PieceAt(mPointerX, mPointerY);
    if (index < 0)
        return;
    if (mMouseDown.IsPressed())
        PickUp(index);
    else
        mPieces[index]->mHighlighted = 1;
}

void HiddenJewels::PickUp(int index)
{
    Grid& piece = *mPieces[index];
    // The centre is kept from before the egg opens and the picture is recorded. The position is
    // set from the size the piece has afterwards, so a change of size does not make it jump.
    const int centreX = piece.mX + piece.mWidth / 2;
    const int centreY = piece.mY + piece.mHeight / 2;
    if (piece.mFabergeEgg != 0) {
        // The burst reads the egg's place and size, so it comes before the egg is opened.
        BurstEgg(piece);
        OpenEgg(piece);
        PlaySound(SOUND_FABERGE);
    }
    piece.mHeld = 1;
    piece.mHighlighted = 0;
    engine::Log("HIDDENJEWELS create new");
    mPieceImages[index].reset(); // before the new one is made, so that the two are never held at once
    mPieceImages[index] = RecordPicture(piece, nullptr);
    piece.SetPosition(centreX - piece.mWidth / 2, centreY - piece.mHeight / 2);
    mHolding = true;
    // Without this the same press would count as putting the piece down on the next tick.
    mMouseDown.Consume();

    if (piece.mPieceType != PIECE_PLAIN)
        PlaySound(SOUND_PICK_UP_PICTURE);
    else
        PlaySound(Either(SOUND_PICK_UP_PIECE1, SOUND_PICK_UP_PIECE2));
    // The flag is exchanged only if a target wants this piece, so picking up any other piece does
    // not use up the hint.
    if (TargetOf(index) && std::exchange(Profile().mHints[kTargetHintShown], 1) == 0)
        ShowHintBalloon(kTargetHintText, mPointerY > 250 ? 240 : 470, kTargetHintTicks); // clear of the finger
}

void HiddenJewels::PieceCheckUpdate()
{
    if (const int carried = CarriedPiece(); carried >= 0) {
        // The height of the pointer decides, not that of the piece: from y 451 down it is a try at
        // the slots, above that the piece goes back on the heap.
        if (mPointerY >= kSlotRowY)
            DropOnSlots(carried);
        else
            PutBack(carried);
    }
    mMouseDown.Consume();
}

// Anywhere but on its own slot, the piece stays in hand.
void HiddenJewels::DropOnSlots(int index)
{
    for (int slot = 0; slot < kTargetCount; ++slot) {
        HiddenTarget& target = mTargets[slot];
        if (!PointerIsOver(target))
            continue;
        if (target.mPiece != index) {
            PlaySound(SOUND_WRONG);
            continue;
        }
        // The piece leaves play at once, but its target stays active until it has finished
        // swelling.
        mPieces[index]->mActive = 0;
        mHolding = false;
        // Any scale above 1 tells UpdateFoundTargets that this target has been found.
        target.mScale = kFoundScale;
        BurstSlot(slot);
        PlaySound(SOUND_MINI_GAME_GOOD);
        if (mBalloon)
            mBalloon->mTimer = 2; // it closes on the next tick
    }
}

void HiddenJewels::PutBack(int index)
{
    Grid& piece = *mPieces[index];
    piece.mHeld = 0;
    mHolding = false;
    // Taking the index out before adding it at the end keeps each piece in the stack once and puts
    // this one on top.
    std::erase(mStack, index);
    mStack.push_back(index);
    const int x = PullInside(piece.mX, piece.mWidth, kFieldLeft, kFieldRight);
    piece.SetPosition(x, PullInside(piece.mY, piece.mHeight, kFieldTop, kFieldBottom));
    PlaySound(Either(SOUND_PUT_PIECE_JEWEL_CASE_SMALL, SOUND_PUT_PIECE_CONVEYER_SMALL));
}

void HiddenJewels::UpdateFoundTargets(float step)
{
    for (HiddenTarget& target : mTargets) {
        if (!target.mActive || target.mScale <= 1)
            continue;
        target.mScale += 0.01f * step;
        // The exchange lets the coin go once, although the scale stays above the mark for many
        // frames. This test stands before the one for kGoneScale, so even a step that jumps past
        // both marks still pays.
        if (target.mScale > kPayingScale && std::exchange(target.mCoinPending, false))
            PayForTarget(target);
        if (target.mScale <= kGoneScale)
            continue;
        // The target is switched off before the others are counted, so the last one to vanish
        // finds none active and wins the game. Inactive targets are skipped above, so this happens
        // once.
        target.mActive = false;
        if (std::none_of(mTargets.begin(), mTargets.end(), [](auto& other) { return other.mActive; }))
            Win();
    }
}

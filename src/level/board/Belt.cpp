// The conveyor's motion: pieces ride to the right, queue up there, and vanish when they have waited too long.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

constexpr float kSpacing = 36;
constexpr float kCloseGap = 40;
constexpr float kBrakingX = 715;
constexpr float kEndX = 755;
constexpr float kSlowestSpeed = 0.25f;
constexpr float kBraking = 0.07f;
constexpr float kCatchingUp = 0.05f;
constexpr int kBeltY = 537;
constexpr int kWobbleFrames = 500;
constexpr int kGapClosesAt = 45; // of a holder's countdown

constexpr std::array<std::string_view, 4> kCommonKinds{"Gold", "Amethyst", "Emerald", "Sapphire"};

void Ease(float& speed, float target, float rate)
{
    speed += (target - speed) * rate;
}

// `ahead` must already have moved in this step, since its new position sets the limit. With the
// piece ahead at 600 and a width of 80, this one stops at 600 - 36 - 80 = 484.
void Advance(Grid& piece, const Grid* ahead, float step)
{
    const float limit = (ahead ? ahead->mPosX - kSpacing : kEndX) - piece.mWidth;
    const float wanted = piece.mPosX + piece.mSpeed * step;
    piece.mPosX = std::min(wanted, limit);
    if (!ahead && wanted > limit)
        piece.mSpeed = 0;

    // The belt is a shallow arch. With the middle of the piece at 400 the wave is just under 8, so
    // mPosY is about 529, while the cast below cuts it to 7 whole pixels.
    const double wave = 8 * std::sin((piece.mPosX + piece.mWidth / 2) / 255.0);
    piece.mPosY = static_cast<float>(kBeltY - wave);
    piece.SetPosition(static_cast<int>(piece.mPosX), kBeltY - static_cast<int>(wave) - piece.mHeight / 2);
}

// Precious and polished pieces are given longer.
int NewLease(const Grid& piece)
{
    const bool isCommon = std::ranges::count(kCommonKinds, std::string_view(piece.mName)) > 0;
    // A common lease is at least 501: AgeRider takes one off straight after renewing, and 500
    // would start the wobble at once.
    const int frames = isCommon ? std::max(500 + Rand(500), kWobbleFrames + 1) : 1000 + Rand(750);
    return piece.mPolished ? 2 * frames : frames;
}

void Wobble(Grid& piece)
{
    // Rises from 0 towards 1 as the timer runs down, making the wobble wider and faster: at 250 it
    // is 0.5 and the angle grows by 0.2 a frame.
    const float unrest = static_cast<float>(kWobbleFrames - piece.mVanishTimer) / kWobbleFrames;
    const float angle = piece.mWobbleAngle += unrest / 5 + 0.1f;
    piece.mWobbleX = static_cast<int>((unrest + 0.5f) * std::cos(angle) + (unrest + 1.5f) * std::sin(-2.3f * angle));
    piece.mWobbleY =
        static_cast<int>((unrest + 1.5f) * std::sin(0.34f * angle) - (unrest + 0.5f) * std::cos(1.76f * angle));
    // The offsets do not add up over time, because Advance sets the position afresh before each
    // wobble.
    piece.SetPosition(piece.mX + piece.mWobbleX, piece.mY + piece.mWobbleY);
}

} // namespace

// Speeds are settled for all riders before any of them moves, so the gaps are measured at one
// moment. Both passes go from front to back, since each piece depends on the one ahead.
void GameBoard::MoveBelt(float step)
{
    std::array<Grid*, kPiecePoolSize> riders{};
    std::size_t count = 0;
    for (Grid& piece : mPieces) {
        piece.mLastPosX = piece.mPosX;
        if (IsRiding(piece))
            riders[count++] = &piece;
    }
    const std::span frontToBack(riders.data(), count);
    // The address breaks ties, so two pieces at the same spot keep their order from one step to
    // the next.
    std::ranges::sort(frontToBack, [](Grid* a, Grid* b) { return a->mPosX != b->mPosX ? a->mPosX > b->mPosX : a < b; });

    for (std::size_t i = 0; i < count; ++i)
        PaceRider(*riders[i], i > 0 ? riders[i - 1] : nullptr);
    for (std::size_t i = 0; i < count; ++i)
        Advance(*riders[i], i > 0 ? riders[i - 1] : nullptr, step);
    // Waiting times stand still during a balloon and after the end, though the belt itself moves
    // on.
    if (!mBalloon && !HasEnded())
        for (Grid* piece : frontToBack)
            AgeRider(*piece);
    MoveHolders();
}

void GameBoard::PaceRider(Grid& piece, const Grid* ahead) const
{
    if (piece.mHighlighted && !mFeedRequested)
        return;
    const float right = piece.mPosX + piece.mWidth;
    // What is left beyond the required spacing. With the piece ahead at 600 and this right edge at
    // 540, it is 600 - 540 - 36 = 24, which is under 40 and counts as close.
    const float gap = ahead ? ahead->mPosX - right - kSpacing : kBrakingX - right;
    const bool isClose = ahead ? gap < kCloseGap : gap <= 0;
    const float leadSpeed = ahead ? ahead->mSpeed : mBeltSpeed;

    if (isClose && piece.mSpeed > (ahead ? leadSpeed : kSlowestSpeed)) {
        if (!piece.mHighlighted)
            Ease(piece.mSpeed, leadSpeed, kBraking);
    } else if (mFastFeed == 0 && ahead && isClose && piece.mSpeed < leadSpeed) {
        Ease(piece.mSpeed, leadSpeed, kCatchingUp);
    } else if (mFastFeed == 0 && gap > 0 && piece.mSpeed < mBeltSpeed) {
        Ease(piece.mSpeed, mBeltSpeed, kCatchingUp);
    }
    // Advance sets the front piece's speed to 0 at the end of the belt; this floor gets it going
    // again and keeps the queue behind from braking to a standstill.
    if (!piece.mHighlighted)
        piece.mSpeed = std::max(piece.mSpeed, kSlowestSpeed);
}

void GameBoard::AgeRider(Grid& piece)
{
    // A timer of 0 or less means the piece does not age, and a highlighted one keeps the time it
    // has left.
    if (piece.mVanishTimer <= 0 || piece.mHighlighted)
        return;
    // Tested only at the last frame before the wobble. A piece that passes CheckPieceAll against
    // the puzzle usually gets a new lease, but about one time in ten it is left to vanish anyway.
    if (piece.mVanishTimer == kWobbleFrames && !OneIn(10) && piece.CheckPieceAll(mPuzzle))
        piece.mVanishTimer = NewLease(piece);
    if (--piece.mVanishTimer < kWobbleFrames)
        Wobble(piece);
    if (piece.mVanishTimer == 0) {
        AddSmokePuffEffect(piece.mX, piece.mY, piece.mWidth, piece.mHeight);
        Release(piece);
        PlaySound(SOUND_PIECE_DISSEPEAR);
    }
}

// A holder follows its placeholder, which rides the belt, while the countdown is above 45. At 45
// the placeholder is released and the gap can close; the holder stays where it was last seen until
// 0. While held, it follows the belt but its countdown rests.
void GameBoard::MoveHolders()
{
    for (BeltHolder& holder : mBeltHolders) {
        if (!holder.mActive)
            continue;
        // Once the gap closes, the placeholder's grid may be serving another piece.
        Grid& placeholder = mPieces[holder.mPlaceholderIndex];
        if (holder.mCountdown > kGapClosesAt) {
            const Point centre = CentreOf(BoxOf(placeholder));
            holder.mX = centre.x;
            holder.mY = centre.y;
        }
        if (holder.mHeld)
            continue;
        if (--holder.mCountdown == kGapClosesAt)
            Release(placeholder);
        holder.mActive = holder.mCountdown > 0;
    }
}

// With no grid left for a placeholder the piece has no place to go back to.
void GameBoard::KeepPlaceOnBelt(const Grid& piece)
{
    const auto holder = std::ranges::find(mBeltHolders, false, &BeltHolder::mActive);
    Grid* placeholder = TakeFreePiece();
    if (!placeholder || holder == mBeltHolders.end())
        return;
    // The placeholder takes over the piece's position, size and speed, so the riders behind it
    // keep their distance and the gap stays open.
    placeholder->mActive = true;
    placeholder->mRedraw = false;
    placeholder->mConveyorState = CONVEYOR_ON;
    placeholder->SetPosition(piece.mX, piece.mY);
    // MoveBelt works from this fractional position, which the whole pixels of SetPosition do not
    // carry.
    placeholder->mPosX = piece.mPosX;
    placeholder->mMinX = piece.mMinX;
    placeholder->mWidth = piece.mWidth;
    placeholder->mHeight = piece.mHeight;
    placeholder->mSpeed = piece.mSpeed;

    const Point centre = CentreOf(BoxOf(piece));
    holder->mActive = holder->mHeld = true;
    holder->mPieceIndex = IndexOf(piece);
    holder->mPlaceholderIndex = IndexOf(*placeholder);
    holder->mCountdown = BeltHolder::kFullSize;
    holder->mHover = false;
    holder->mX = centre.x;
    holder->mY = centre.y;
    holder->mWidth = IMAGE_JEWEL_HOLDER->GetWidth();
    holder->mHeight = IMAGE_JEWEL_HOLDER->GetHeight();
}

// Null for a piece that did not come from the belt.
BeltHolder* GameBoard::HolderOf(const Grid& piece)
{
    // mHeld is needed as well as the index: a holder that is counting down still has its old
    // mPieceIndex, and that grid may serve another piece by then.
    for (BeltHolder& holder : mBeltHolders)
        if (holder.mActive && holder.mHeld && holder.mPieceIndex == IndexOf(piece))
            return &holder;
    return nullptr;
}

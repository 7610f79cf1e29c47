// What a finger does to the pieces on the conveyor: picking up, collecting, polishing and carving.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kVisibleFromX = 91;
constexpr int kLeaseAfterWork = 2000; // frames
constexpr int kScrollFlightTicks = 157;
constexpr int kAmuletFlightTicks = 150;
constexpr int kCoinFlightTicks = 142;

// The reach is wider than the piece so that a finger need not hit it exactly. A 40 by 30 piece at
// (100, 50) that is no pearl answers from x 86 to 154 and from y 40 to 84, so the margin is 14 at
// the sides, 10 above and 4 below. Whatever the reach, nothing left of kVisibleFromX counts, which
// here cuts off 86 to 90.
bool IsUnder(const Grid& piece, int x, int y)
{
    const BRRect reach = piece.mPearl ? Grown(BoxOf(piece), 24, 24)
                                      : BRRect(piece.mX - 14, piece.mY - 10, piece.mWidth + 28, piece.mHeight + 14);
    return x >= kVisibleFromX && IsWithin(reach, x, y);
}

bool IsCarvable(const Grid& piece)
{
    return !piece.IsItem() && piece.mPieceType == PIECE_PLAIN;
}

bool ToolSuits(int tool, const Grid& piece)
{
    return tool == TOOL_POINTER || (tool == TOOL_POLISHER && !piece.IsItem()) ||
           (tool == TOOL_CARVER && IsCarvable(piece));
}

// A piece that a tool was spent on does not vanish soon.
void ExtendLease(Grid& piece)
{
    // The test keeps the lease from piling up with repeated work: 1999 frames become 3999, but a
    // piece with 2000 or more left gains nothing.
    if (piece.mVanishTimer < kLeaseAfterWork)
        piece.mVanishTimer += kLeaseAfterWork;
}

} // namespace

// A press goes to the first piece in mPieces order that lies under the finger, and the loop ends
// there, so overlapping pieces cannot share it. A press with the carver is not handled here but in
// CarverConveyerPiece.
void GameBoard::CheckConveyer()
{
    for (Grid& piece : mPieces) {
        if (!IsRiding(piece) || IsPlaceholder(piece))
            continue;
        if (!IsUnder(piece, mMouseX, mMouseY)) {
            // Only a piece that was highlighted clears the info; otherwise each piece away from
            // the finger would wipe it on every call.
            if (piece.mHighlighted)
                ClearInfo();
            piece.mHighlighted = false;
        } else if (IsPressed() && (mMagicTool == TOOL_POINTER || mMagicTool == TOOL_POLISHER)) {
            PressBeltPiece(piece);
            return;
        } else if (ToolSuits(mMagicTool, piece) && !piece.mHighlighted) {
            piece.mHighlighted = true;
            mFairy.Chatter();
        }
    }
}

// The order of the tests matters. The polisher works only on an unpolished piece that is no item;
// on anything else the press falls through and acts like the pointer's. The egg is asked for
// before IsItem, so that it is opened and not collected. Whichever branch ran, the press is used
// up and the tool goes back to the pointer.
void GameBoard::PressBeltPiece(Grid& piece)
{
    if (mMagicTool == TOOL_POLISHER && !piece.mPolished && !piece.IsItem())
        PolishOnBelt(piece);
    else if (piece.mFabergeEgg)
        OpenEggOnBelt(piece);
    else if (piece.IsItem())
        Collect(piece);
    else
        PickUpFromBelt(piece);
    TakePress();
    mFeedRequested = false;
    mMagicTool = TOOL_POINTER;
}

void GameBoard::PickUpFromBelt(Grid& piece)
{
    KeepPlaceOnBelt(piece);
    piece.mHighlighted = false;
    PlayPickUpSound(piece);
    Hold(piece, piece.CheckPieceAll(mPuzzle));
}

void GameBoard::OpenEggOnBelt(Grid& piece)
{
    const bool isSureToFit = OpenEgg(piece);
    // Without a burster a misfit must be able to go back, so it is taken up like any belt piece.
    if (!isSureToFit && mBursterUses == 0) {
        KeepPlaceOnBelt(piece);
        piece.mHighlighted = false;
        PlayPickUpSound(piece);
    }
    // The fit is checked after OpenEgg, so it is asked of the piece that came out, and only when
    // the egg did not already vouch for it.
    Hold(piece, isSureToFit || piece.CheckPieceAll(mPuzzle));
}

// True when the piece that comes out is known to fit.
bool GameBoard::OpenEgg(Grid& piece)
{
    const FabergeFit fit = CreateFabergePiece(IndexOf(piece));
    piece.mHighlighted = true;
    PlaySound(SOUND_FABERGE);
    mFairy.Chatter();
    return fit == FABERGE_FITS;
}

void GameBoard::Collect(Grid& item)
{
    if (item.mScroll) {
        CollectScroll(item);
    } else if (item.mAmulet) {
        FlyAmuletHome(item);
        // Amulets are numbered from 1, as 0 means that the item is none. Number 1 therefore lands
        // at index kEnemyKindCount, right behind the entries for the enemy kinds.
        mAmulets[kEnemyKindCount + item.mAmulet - 1] = kAmuletFlightTicks;
        PlaySound(SOUND_STORE_BUY_AMULETE_AND_SCROLLS);
    } else {
        FlyCoin(mParticles3, item.mX, item.mY, 2);
        // Half the value in whole coins, but never nothing: 7 brings 3, and 1 would round down to
        // 0 and brings 1.
        mPurse.Send(std::max(item.mValue / 2, 1), kCoinFlightTicks);
        PlaySound(SOUND_SWOOSH);
        PlaySound(SOUND_PICK_UP_COIN);
    }
    // Comes last, because the flights above still read the item's place and kind.
    Release(item);
}

void GameBoard::CollectScroll(const Grid& scroll)
{
    const auto bring = [&](int tool, int uses) {
        FlyToolScroll(scroll, tool);
        SendToolUses(tool, uses, kScrollFlightTicks);
    };
    switch (scroll.mScroll) {
    case SCROLL_FILLER:
        bring(TOOL_FILLER, 2);
        break;
    case SCROLL_CARVER:
        bring(TOOL_CARVER, 3);
        break;
    case SCROLL_POLISHER:
        bring(TOOL_POLISHER, 1);
        break;
    case SCROLL_TIME:
        UseTimeScroll(scroll, mParticles3, 150);
        break;
    case SCROLL_LUCKY:
        UseClover(scroll, 255);
        break;
    default:
        return;
    }
    PlayScrollSounds();
}

void GameBoard::PolishOnBelt(Grid& piece)
{
    piece.mHighlighted = false;
    // The value is brought up to date first, so the gain shown below is what Polish alone added.
    piece.CalcValue();
    const int oldValue = piece.mValue;
    Polish(piece);
    piece.mGlow = piece.mGlowPeriod;
    piece.mGlowStep = false;
    for (Cell& cell : piece.FilledCells())
        AddSparkles(piece, cell, 4 + Rand(2), SparkleSize::Any, 15);
    const Point centre = CentreOf(BoxOf(piece));
    ShowGain(piece.mValue - oldValue, centre.x + 8, centre.y, GainHold::Long);
    ExtendLease(piece);
    SpendTool(mPolisherUses, mPolishCount);
    PlaySound(SOUND_POLISHER);
}

void GameBoard::CarverConveyerPiece()
{
    for (Grid& piece : mPieces) {
        if (!IsRiding(piece) || !IsCarvable(piece))
            continue;
        // Old marks go before the finger is looked at, so a mark does not stay behind when the
        // finger moves to another cell or off the visible belt.
        for (Cell& cell : piece.Cells())
            cell.mDesignMark = 0;
        if (mMouseX < kVisibleFromX)
            continue;
        Cell* target = CellAt(piece, mMouseX, mMouseY, [](const Cell& cell) { return cell.mFilled != 0; });
        if (!target || target->IsEmpty())
            continue;
        // CarveOnBelt clears mPressPrimary, so one press carves one cell at most; a further piece
        // under the finger is only marked.
        if (mPressPrimary)
            CarveOnBelt(piece, *target);
        else
            target->mDesignMark = kCarverMark;
    }
}

void GameBoard::CarveOnBelt(Grid& piece, Cell& cell)
{
    AddSplinters(BoxOf(piece, cell), cell.mContent);
    // Only the first cut records whether the piece had fitted, and it must do so while the cell is
    // still filled. Later cuts find a value other than 0 and leave it alone.
    if (piece.mReservedC == 0)
        piece.mReservedC = piece.CheckPieceAll(mPuzzle) ? kCarvedFromFit : kCarvedFromMisfit;
    ClearSparkles(piece, cell);
    cell.mFilled = 0;
    cell.Reset();
    // Cutting the last cell releases the piece. With cells left, its size, borders, value and type
    // are worked out anew, since all were based on the old shape. The carver's use is spent in
    // both cases.
    if (--piece.mFilledCount == 0) {
        Release(piece);
    } else {
        piece.CalcSize();
        piece.SetBorders();
        piece.CalcValue();
        piece.CheckPieceType();
        ExtendLease(piece);
    }
    SpendTool(mCarverUses, mCarveCount);
    mPressPrimary = mFeedRequested = false;
    PlaySound(SOUND_CARVER);
}

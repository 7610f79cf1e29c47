// Whether a piece fits a jewelry, and where. These rules only mark cells; the level board turns marks into content.
#include "grid/Grid.h"
#include "grid/Lattice.h"
#include "platform/Utilities.h"

#include <cstdlib>

namespace {

// Cells come row by row, so a search can stop at the first that lies this far below the piece's cell.
constexpr int kSearchDepth = 40;

// None only tests. The others are set cell by cell as matches are found, so a piece that fails at
// its third cell has already marked two: go by the returned result, not by the marks.
enum class Mark { None, Preview, Pending, Hint };

void ApplyMark(Mark mark, Cell& slot, const Cell& pieceCell, int content)
{
    if (mark == Mark::Preview) {
        slot.mPreview = 1;
    } else if (mark == Mark::Hint) {
        slot.mHint = 1;
    } else if (mark == Mark::Pending) {
        slot.mPending = 1;
        slot.mPendingContent = content;
        slot.mPendingPolish = pieceCell.mPolish;
    }
}

struct Tolerance {
    int x;
    int y;
};

// How far apart two cells may lie and still count as one above the other. The comparison is
// strict, so with a half width of 10 an upward triangle may be 10 off and a downward one only 9.
Tolerance ToleranceOf(int gridType, int orientation)
{
    if (gridType == GRID_DIAMONDS) {
        const CellGeometry& kite = lattice::mDiamond[orientation];
        return {kite.mHalfWidth * 3 / 2, kite.mHalfHeight * 3 / 2};
    }
    const CellGeometry& triangle = lattice::mTriangle[0];
    return {triangle.mHalfWidth + (orientation == TRIANGLE_UP ? 1 : 0), triangle.mHalfHeight};
}

// The first cell from index `start` on that lies under the piece's cell, is turned like it and passes the test.
template <class Test>
Cell* FindCellUnder(const Grid& piece, const Cell& pieceCell, Grid& target, int start, Test test)
{
    const Tolerance tolerance = ToleranceOf(target.mType, pieceCell.mOrientation);
    const int x = piece.ScreenX(pieceCell);
    const int y = piece.ScreenY(pieceCell);
    for (int i = start; i < target.mEndCell; ++i) {
        Cell& cell = target.mCells[i];
        if (cell.mOrientation != pieceCell.mOrientation)
            continue;
        const int dy = target.ScreenY(cell) - y;
        // Only cells too far below end the search; those too far above just fail the next test,
        // since later rows may still match.
        if (dy > kSearchDepth)
            break;
        if (std::abs(dy) < tolerance.y && std::abs(target.ScreenX(cell) - x) < tolerance.x && test(cell))
            return &cell;
    }
    return nullptr;
}

// An opal goes into any empty slot, even one for gold, but gold goes only into gold slots. A slot
// of kind 4 takes colour 4 + 11 - 2 = 13, the sapphire.
bool EmptySlotTakes(const Cell& slot, int color)
{
    if (!slot.IsEmpty())
        return false;
    if (color == GEM_OPAL)
        return true;
    if (slot.mContent == SLOT_GOLD)
        return color == GEM_GOLD;
    return IsTrueGem(color) && (slot.mContent == SLOT_ANY_GEM || GemForSlot(slot.mContent) == color);
}

bool Mends(const Cell& damaged, int color)
{
    return damaged.IsCracking() && (damaged.mContent == color || color == GEM_OPAL);
}

// Besides filling empty slots and mending a cracked gem with its own colour or an opal, a cracking
// opal accepts every colour.
bool Takes(const Cell& slot, int color)
{
    return EmptySlotTakes(slot, color) || Mends(slot, color) || (slot.IsCracking() && slot.mContent == GEM_OPAL);
}

// Each cell of the piece is searched for from `start` on, so `start` must not lie beyond the slot
// of any of them. A piece without filled cells never fits.
bool PlainPieceFits(const Grid& piece, Grid& jewelry, int start, Mark mark)
{
    const auto isOpen = [](const Cell& cell) {
        return cell.mFilled && (cell.IsEmpty() || cell.IsCracking()) && cell.mSlot == 0 && cell.mBusy == 0;
    };
    int matched = 0;
    for (const Cell& cell : piece.FilledCells()) {
        // The colour is judged only on the slot found, so a slot of the wrong colour ends the
        // attempt instead of sending the search on to a neighbour.
        Cell* slot = FindCellUnder(piece, cell, jewelry, start, isOpen);
        if (!slot || !Takes(*slot, cell.mContent))
            return false;
        ApplyMark(mark, *slot, cell, cell.mContent);
        if (++matched == piece.mFilledCount)
            return true;
    }
    return false;
}

bool StartsFreeHolder(const Cell& cell, int pieceType)
{
    const bool starts = pieceType == PIECE_PICTURE ? cell.StartsPictureSlot() : cell.StartsCrownSlot();
    return starts && cell.mPicture == 0;
}

bool PicturePieceFits(const Grid& piece, Grid& jewelry, Mark mark)
{
    const int base = piece.mPieceType == PIECE_PICTURE ? PICTURE_SLOT_BASE : CROWN_JEWEL_SLOT_BASE;
    const auto isInHolder = [base](const Cell& cell) {
        // Holder 3 of the pictures carries 103 on its first cell and 3 on the rest, a crown
        // jewel's 303 and 203. The ranges are therefore up to 198 and from 200 to 398, and don't
        // meet; zero means no holder and is ruled out first.
        const bool ofKind =
            cell.mSlot != 0 && cell.mSlot >= base - kSlotFirstCellOffset && cell.mSlot <= base + kMaxSlotGroup;
        return cell.mFilled && cell.IsEmpty() && ofKind && cell.mPicture == 0;
    };
    int matched = 0;
    for (const Cell& cell : piece.FilledCells()) {
        Cell* slot = FindCellUnder(piece, cell, jewelry, jewelry.mFirstCell, isInHolder);
        if (!slot)
            return false;
        ApplyMark(mark, *slot, cell, cell.mPicture);
        if (++matched == piece.mFilledCount)
            return true;
    }
    return false;
}

// The boxes of neighbouring cells overlap, so the pearl goes to the nearest of those that it lies in.
bool PearlFits(const Grid& piece, Grid& jewelry, Mark mark)
{
    const Cell& pearl = piece.mCells[piece.mFirstCell];
    const int x = piece.ScreenX(pearl) + pearl.mWidth / 2;
    const int y = piece.ScreenY(pearl) + pearl.mHeight / 2;
    Cell* nearest = nullptr;
    float nearestDistance = 0;
    for (Cell& slot : jewelry.FilledCells()) {
        if (!slot.WantsPearl())
            continue;
        if (jewelry.ScreenY(slot) - piece.ScreenY(pearl) > kSearchDepth)
            break;
        const int inX = x - jewelry.ScreenX(slot);
        const int inY = y - jewelry.ScreenY(slot);
        if (inX <= 0 || inX >= slot.mWidth || inY <= 0 || inY >= slot.mHeight)
            continue;
        // Doubling before the subtraction keeps the half pixel of odd sizes: 8 pixels into a width
        // of 15 is 0.5 from the middle. CentroidDrop moves the reference point vertically, as the
        // middle of a cell's box need not be its centre.
        const float dx = static_cast<float>(2 * inX - slot.mWidth) / 2;
        const float dy = static_cast<float>(2 * (inY - slot.CentroidDrop()) - slot.mHeight) / 2;
        const float distance = dx * dx + dy * dy;
        // Squared distances are enough for comparing, and on a tie the earlier cell stays.
        if (!nearest || distance < nearestDistance) {
            nearest = &slot;
            nearestDistance = distance;
        }
    }
    if (nearest)
        ApplyMark(mark, *nearest, pearl, pearl.mContent + kPendingPearl);
    return nearest != nullptr;
}

// Whether a plain piece fits with its first cell on `anchor`.
bool FitsAt(Grid& piece, Grid& jewelry, const Cell& anchor, Mark mark)
{
    const Cell& first = piece.mCells[piece.mFirstCell];
    // Rejects most anchors before the piece is moved and the costlier search begins.
    if (anchor.mOrientation != first.mOrientation ||
        !(EmptySlotTakes(anchor, first.mContent) || Mends(anchor, first.mContent)))
        return false;
    const int homeX = piece.mX;
    const int homeY = piece.mY;
    // ScreenX and ScreenY follow the piece's position, so it is really moved to put its first cell
    // on the anchor, and moved back before returning. The search can start at the anchor because
    // the piece's other cells come later in row order.
    piece.mX += jewelry.ScreenX(anchor) - piece.ScreenX(first);
    piece.mY += jewelry.ScreenY(anchor) - piece.ScreenY(first);
    const bool fits = PlainPieceFits(piece, jewelry, jewelry.IndexOf(anchor), mark);
    piece.SetPosition(homeX, homeY);
    return fits;
}

// Tries one rotation after another until one succeeds, and leaves the piece as it was.
template <class Attempt>
bool InAnyRotation(Grid& piece, Attempt attempt)
{
    bool found = attempt();
    if (!found) {
        for (int turn = 1; turn <= lattice::kTurnsInCircle; ++turn) {
            piece.Rotate();
            // After a success the turns go on without further attempts, because only the full
            // circle brings the piece back to its first orientation. The last turn ends there, and
            // that orientation has already been tried.
            if (found || turn == lattice::kTurnsInCircle)
                continue;
            piece.CalcSize();
            found = attempt();
        }
    }
    // Rotate alone leaves the size and borders of another orientation behind, so both are worked
    // out again once the circle is closed.
    piece.CalcSize();
    piece.SetBorders();
    return found;
}

} // namespace

// The first cell decides which rule applies, and an item with neither pearl nor picture fits
// nowhere here. `test` takes precedence over `checkOnly`.
bool Grid::CheckPiece(Grid& jewelry, bool test, int firstJewelryCell, bool checkOnly)
{
    const Mark mark = test ? Mark::Preview : checkOnly ? Mark::None : Mark::Pending;
    const Cell& first = mCells[mFirstCell];
    bool fits = false;
    if (first.mPearlSet)
        fits = PearlFits(*this, jewelry, mark);
    else if (first.mPicture)
        fits = PicturePieceFits(*this, jewelry, mark);
    else if (!IsItem())
        fits = PlainPieceFits(*this, jewelry, firstJewelryCell ? firstJewelryCell : jewelry.mFirstCell, mark);

    // A failure is always recorded, but a fit only while the piece is held. Previews and plain
    // checks leave mFits alone.
    if (mark == Mark::Pending && (mHeld || !fits))
        mFits = fits;
    return fits;
}

bool Grid::HasFreeHolder(int pieceType) const
{
    return FilledCells().Any([pieceType](const Cell& cell) { return StartsFreeHolder(cell, pieceType); });
}

bool Grid::CheckPieceAll(Grid& jewelry)
{
    // An item needs no place in the jewelry, so it must not be held back as unfit.
    if (IsItem())
        return true;
    const Cell& first = mCells[mFirstCell];
    if (!first.mFilled)
        return false;
    // Pearls, and pictures below, are only checked for a free place of their kind, without trying
    // rotations.
    if (first.mPearlSet)
        return jewelry.FilledCells().Any([](const Cell& cell) { return cell.WantsPearl(); });
    if (first.mPicture)
        return jewelry.HasFreeHolder(mPieceType);
    return InAnyRotation(*this, [&] {
        return jewelry.FilledCells().Any(
            [&](const Cell& anchor) { return FitsAt(*this, jewelry, anchor, Mark::None); });
    });
}

// Looks for places in the piece's current rotation only; GoldenEye repeats it through the others
// until one gives a hint. Hints from before are cleared even if nothing is found.
bool Grid::GoldenEyeFind(Grid& jewelry)
{
    for (Cell& cell : jewelry.Cells())
        cell.mHint = cell.mHintCounter = 0;
    const Cell& first = mCells[mFirstCell];
    if (!first.mFilled)
        return false;

    std::vector<Cell*> places;
    for (Cell& cell : jewelry.FilledCells()) {
        const bool isPlace = first.mPearlSet  ? cell.WantsPearl()
                             : first.mPicture ? StartsFreeHolder(cell, mPieceType)
                                              : FitsAt(*this, jewelry, cell, Mark::None);
        if (isPlace)
            places.push_back(&cell);
    }
    if (places.empty())
        return false;

    Cell& place = *places[places.size() > 1 ? Rand(static_cast<int>(places.size())) : 0];
    // For a pearl or a holder one marked cell is enough. A plain piece is fitted again at the
    // chosen place to mark all its slots, which cannot fail halfway because the same fit succeeded
    // above.
    if (first.mPearlSet || first.mPicture)
        place.mHint = 1;
    else
        FitsAt(*this, jewelry, place, Mark::Hint);
    for (Cell& cell : jewelry.FilledCells()) {
        if (cell.mHint)
            cell.mHintGlow = 1;
    }
    return true;
}

bool Grid::GoldenEye(Grid& jewelry)
{
    if (IsItem() || !mCells[mFirstCell].mFilled)
        return false;
    return InAnyRotation(*this, [&] { return GoldenEyeFind(jewelry); });
}

bool Grid::CheckPuzzleComplete() const
{
    // Holder cells are left out of the empty slot test, so a holder counts as filled by the
    // picture on its first cell alone.
    return !FilledCells().Any([](const Cell& cell) {
        const bool emptySlot = cell.mSlot == 0 && cell.IsEmpty();
        const bool emptyHolder = cell.StartsSlotGroup() && cell.mPicture == 0;
        return emptySlot || emptyHolder || cell.WantsPearl() || cell.IsCracking();
    });
}

bool Grid::CheckPieceDesign(Grid& design)
{
    int accepted = 0;
    bool coversHolder = false; // a holder may be replaced only as a whole
    // The first cell may land on a plain cell or on the start of a holder. From a holder's start
    // the remaining cells may go anywhere, but from a plain cell they may not touch any holder.
    const auto isOpen = [&](const Cell& cell) {
        return cell.mSlot == 0 || coversHolder || (accepted == 0 && cell.StartsSlotGroup());
    };
    mFits = 0;
    for (const Cell& cell : FilledCells()) {
        Cell* place = FindCellUnder(*this, cell, design, design.mFirstCell, isOpen);
        if (!place)
            break;
        if (accepted == 0)
            coversHolder = place->StartsSlotGroup();
        place->mDesignMark = place->mPending = 1;
        // The first cell carries the picture number, which is 0 for a plain piece, and the rest
        // carry 1000 to show that they belong to it.
        place->mPendingContent = accepted == 0 ? cell.mPicture : kPendingDesignCell;
        if (++accepted == mFilledCount) {
            mFits = 1;
            break;
        }
    }
    return mFits != 0;
}

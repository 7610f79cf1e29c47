// Making a jewelry in the studio: painting cells, and setting pictures and crown jewels into it.
#include "level/GameBoard.h"

#include "level/Jewels.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/PlayerProfile.h"

namespace {

// A piece that is let go outside is thrown away.
constexpr BRRect kWorkbench{130, 145, 520, 300};

// The cells of one picture or crown jewel share this part of their slot code.
int HolderNumber(int slot)
{
    // The codes within one holder differ by exactly kSlotFirstCellOffset, so the remainder is the
    // same for its anchor and its other cells.
    return slot % kSlotFirstCellOffset;
}

// 0 when all are taken.
int FreeHolderNumber(const Grid& jewelry)
{
    // Takes the lowest number free, so gaps are used again: with 1 and 3 taken, the next is 2.
    for (int number = 1; number <= kMaxSlotGroup; ++number)
        if (!jewelry.FilledCells().Any([number](const Cell& cell) { return HolderNumber(cell.mSlot) == number; }))
            return number;
    return 0;
}

} // namespace

void GameBoard::JewelryDesign()
{
    // Marks last for one update only; they are wiped here and set again for the cell now under the
    // mouse.
    ClearMarks(mPuzzle);
    ClearMarks(mDesignGrid);
    const int brush = mDesignBrush - 1;
    Cell* cell = CellAt(mPuzzle, mMouseX, mMouseY, [](const Cell&) { return true; });
    if (!cell || brush == kPictureBrush || brush == kCrownJewelBrush)
        return;
    const bool isPearl = brush == kPearlBrush;
    // A pearl sits on a gold gem. Otherwise brush 0 gives GEM_GOLD and brush 2 gives GEM_GOLD + 2.
    const int color = isPearl ? GEM_GOLD : GEM_GOLD + brush;
    // A cell that already has this gem or pearl is left alone, but a cell of a picture always goes
    // on, as painting it removes the picture.
    if (cell->mSlot == 0 && (isPearl ? cell->mPearlSlot != 0 : cell->mContent == color))
        return;

    if (IsPressed()) {
        Paint(*cell, color, isPearl);
    } else if (cell->mSlot != 0) {
        MarkPicture(cell->mSlot);
    } else {
        cell->mDesignMark = true;
        // The index comes from the puzzle, so both grids must number their cells alike.
        mDesignGrid.mCells[mPuzzle.IndexOf(*cell)].mPending = true;
    }
}

void GameBoard::Paint(Cell& cell, int color, bool withPearl)
{
    // Must come before the cell is filled, because erasing clears this cell along with the rest of
    // its picture.
    ErasePicture(cell.mSlot);
    cell.mFilled = true;
    cell.mContent = color;
    cell.mPearlSlot = cell.mPearlSet = withPearl;
    Shine(cell);
    AddSparkles(mPuzzle, cell, 3, SparkleSize::Small, 15);
    OutlineDesign();
}

void GameBoard::OutlineDesign()
{
    mPuzzle.SetBorders();
    mPuzzle.SetJewelryBorders();
    mJewelryChanged = true;
}

// These two do nothing for an ordinary cell's slot code, 0.
void GameBoard::MarkPicture(int slot)
{
    for (Cell& cell : mPuzzle.FilledCells())
        if (slot != 0 && HolderNumber(cell.mSlot) == HolderNumber(slot))
            cell.mPending = true;
}

// The code is passed by value, so clearing the cell it came from does not end the erasing halfway.
void GameBoard::ErasePicture(int slot)
{
    for (Cell& cell : mPuzzle.Cells())
        if (slot != 0 && HolderNumber(cell.mSlot) == HolderNumber(slot))
            cell.mFilled = cell.mContent = cell.mSlot = cell.mPicture = cell.mPending = 0;
}

void GameBoard::DesignMouseOverUpate()
{
    ClearMarks(mPuzzle);
    ClearMarks(mDesignGrid);
    Grid* piece = HeldPiece();
    if (!piece)
        return;
    piece->mHighlighted = false;
    CentreOn(*piece, mMouseX, mMouseY);
    if (mShowDesignGrid)
        piece->CheckPieceDesign(mDesignGrid);
    piece->mFits = piece->CheckPieceDesign(mPuzzle);
    for (Cell& line : mDesignGrid.Cells()) {
        line.mDesignMark = 0;
        // The lattice keeps its marks only if the piece fits the design itself, whatever its own
        // check found.
        line.mPending &= piece->mFits;
    }
    if (!piece->mFits)
        ClearMarks(mPuzzle);
}

// A negative index means that nothing is set into the design: inside the workbench the piece is
// kept, outside it piece and brush are both given up.
void GameBoard::DesignAddPieceToPuzzle(int index)
{
    if (index < 0) {
        if (!kWorkbench.Contains(mMouseX, mMouseY)) {
            LoseHeldPiece();
            DropBrush();
        }
        return;
    }
    const int number = FreeHolderNumber(mPuzzle);
    // Stops before any cell changes when no holder number is left.
    if (number == 0)
        return;
    const bool isCrownJewel = mPieces[index].mPieceType == PIECE_CROWN_JEWEL;
    const int anchorSlot = (isCrownJewel ? CROWN_JEWEL_SLOT_BASE : PICTURE_SLOT_BASE) + number;
    for (Cell& cell : mPuzzle.Cells()) {
        if (!cell.mPending)
            continue;
        // One kind of pending cell carries the picture's number instead of kPendingDesignCell.
        // That anchor keeps the number and the full slot code; the others get the code less the
        // offset and no picture.
        const bool isAnchor = cell.mPendingContent != kPendingDesignCell;
        cell.mFilled = true;
        // Any gem or pearl under the piece is replaced.
        cell.mContent = cell.mPearlSet = cell.mPearlSlot = 0;
        cell.mSlot = isAnchor ? anchorSlot : anchorSlot - kSlotFirstCellOffset;
        cell.mPicture = isAnchor ? cell.mPendingContent : 0;
        Shine(cell, isAnchor && isCrownJewel ? kBrightShine : kSoftShine);
        AddSparkles(mPuzzle, cell, 3 + Rand(isAnchor ? 3 : 2), SparkleSize::Small, 15);
    }
    ClearMarks(mPuzzle);
    ClearMarks(mDesignGrid);
    OutlineDesign();
}

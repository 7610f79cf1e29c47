/*
 * Finds where a piece fits into the jewelry by comparing screen positions. The constructor paints
 * a coarse map from orientation and position to slot; for each turn of a piece, AddSpots lays its
 * first cell on every slot of the same orientation, looks the other cells up in the map and rates
 * what fits. Turning and carving are tried on mImagined, a shared scratch copy that each search
 * overwrites, so the piece passed in stays untouched. The map is painted once, so it holds only
 * while the jewelry's slots stay where they are.
 */
#include "support/autoplay/Eye.h"

#include "grid/Lattice.h"

#include <algorithm>

namespace {

// A piece's lattice and the jewelry's differ by a pixel here and there.
constexpr int kGrain = 4;
// Each slot is painted at offsets -8, -4, 0, 4 and 8 both ways, 25 squares of the map in all.
constexpr int kSlack = 8;
constexpr int kMapCols = 800 / kGrain;
constexpr int kMapRows = 600 / kGrain;

constexpr int kRatingPerCell = 10;
constexpr int kRatingOfRarity = 200; // a picture, a crown jewel or a pearl
constexpr int kCostPerOpenSide = 2;
constexpr int kCostPerHole = 12;

int MapIndex(int orientation, int x, int y)
{
    // Bounds are tested before dividing, since -3 / 4 is 0 and would land in the first column.
    // Orientation 1 at (10, 9) gives (1 * 150 + 2) * 200 + 2 = 30402.
    const bool isOnCanvas = x >= 0 && x < kMapCols * kGrain && y >= 0 && y < kMapRows * kGrain;
    return isOnCanvas ? (orientation * kMapRows + y / kGrain) * kMapCols + x / kGrain : -1;
}

bool IsOpen(const Cell& slot)
{
    // A slot whose gem is cracking counts as open although it isn't empty.
    return slot.mFilled && slot.mSlot == 0 && !slot.mPearlSlot && (slot.IsEmpty() || slot.IsCracking());
}

bool Takes(const Cell& slot, const Grid& piece, const Cell& cell)
{
    // For a piece that isn't plain, only cells with mPicture set are tested, against a slot that
    // starts a free holder. The others just need some slot beneath them, which AddSpots has
    // already checked.
    if (piece.mPieceType != PIECE_PLAIN) {
        const bool startsHolder = piece.mPieceType == PIECE_PICTURE ? slot.StartsPictureSlot() : slot.StartsCrownSlot();
        return cell.mPicture == 0 || (startsHolder && slot.mPicture == 0);
    }
    if (!IsOpen(slot))
        return false;
    // An opal fits with anything, whether it is in the piece or already in the slot.
    if (cell.mContent == GEM_OPAL || slot.mContent == GEM_OPAL || cell.mContent == slot.mContent)
        return true;
    // The slots of a group that has had its first gem are seen to be taking its colour.
    const int kind = slot.mBusy && slot.mGroupKind ? slot.mGroupKind : slot.mContent;
    if (kind == SLOT_ANY_GEM)
        return cell.mContent != GEM_GOLD;
    return cell.mContent == (kind == SLOT_GOLD ? GEM_GOLD : GemForSlot(kind));
}

} // namespace

// Where painted slots of one orientation overlap, the later one wins. As 0 means no slot, the
// lookup relies on no filled slot having index 0, and indices must fit a short.
Eye::Eye(const Grid& jewelry) : mJewelry(jewelry), mSlotMap(lattice::kTurnsInCircle * kMapRows * kMapCols)
{
    for (const Cell& slot : jewelry.FilledCells())
        for (int dy = -kSlack; dy <= kSlack; dy += kGrain)
            for (int dx = -kSlack; dx <= kSlack; dx += kGrain)
                if (const int i = MapIndex(slot.mOrientation, jewelry.ScreenX(slot) + dx, jewelry.ScreenY(slot) + dy);
                    i >= 0)
                    mSlotMap[i] = static_cast<short>(jewelry.IndexOf(slot));
}

// 0 where there is none.
int Eye::SlotAt(int orientation, int x, int y) const
{
    const int index = MapIndex(orientation, x, y);
    return index < 0 ? 0 : mSlotMap[index];
}

std::vector<Spot> Eye::SpotsFor(const Grid& piece)
{
    if (piece.IsItem())
        return {};
    if (!piece.mPearl) {
        *mImagined = piece;
        return SpotsForImagined();
    }
    const Cell* slot = mJewelry.FilledCells().Find([](const Cell& cell) { return cell.WantsPearl(); });
    if (!slot)
        return {};
    const Point centre = CentreOf(BoxOf(mJewelry, *slot));
    // As in AddSpots, a spot is the middle of the piece's bottom edge, hence the half height added
    // to the centre.
    return {{0, {centre.x, centre.y + slot->CentroidDrop() + piece.mHeight / 2}, kRatingOfRarity}};
}

std::vector<Spot> Eye::SpotsForImagined()
{
    std::vector<Spot> spots;
    for (int turns = 0; turns < (CanTurn(*mImagined) ? lattice::kTurnsInCircle : 1); ++turns) {
        // The size must be measured after each turn, because AddSpots reads the piece's bounds.
        // Turns beyond 3 are given as negative ones, the shorter way round.
        mImagined->CalcSize();
        AddSpots(turns <= 3 ? turns : turns - lattice::kTurnsInCircle, spots);
        mImagined->Rotate();
    }
    return spots;
}

void Eye::AddSpots(int turns, std::vector<Spot>& spots) const
{
    const Grid& piece = *mImagined;
    std::vector<const Cell*> cells;
    for (const Cell& cell : piece.FilledCells())
        cells.push_back(&cell);
    // The piece must have a filled cell; CellToCarve keeps to this by refusing pieces with fewer
    // than two.
    const Cell& first = *cells.front();

    std::vector<int> covered;
    for (const Cell& anchor : mJewelry.FilledCells()) {
        if (anchor.mOrientation != first.mOrientation)
            continue;
        // With the anchor at (300, 200) and the first cell at (20, 10), the origin is (280, 190),
        // and a cell at (50, 10) is looked up at (330, 200).
        const Point origin{mJewelry.ScreenX(anchor) - first.mX, mJewelry.ScreenY(anchor) - first.mY};
        covered.clear();
        // The check stops at the first cell that doesn't fit, so the covered list is complete only
        // when all fit, which is when Rate uses it.
        const bool fits = std::ranges::all_of(cells, [&](const Cell* cell) {
            covered.push_back(SlotAt(cell->mOrientation, origin.x + cell->mX, origin.y + cell->mY));
            return covered.back() != 0 && Takes(mJewelry.mCells[covered.back()], piece, *cell);
        });
        if (fits)
            spots.push_back({turns,
                             {origin.x + piece.mMinX + piece.mWidth / 2, origin.y + piece.mMinY + piece.mHeight},
                             piece.mPieceType == PIECE_PLAIN ? Rate(covered) - std::abs(turns) : kRatingOfRarity});
    }
}

int Eye::Rate(std::span<const int> covered) const
{
    // Three cells start at 30. One neighbour left with no open neighbour costs 12 and one that
    // still has some costs 2, which leaves 16. The cost is per side, so a neighbour touched from
    // two sides is charged twice.
    int rating = kRatingPerCell * static_cast<int>(covered.size());
    for (const int index : covered) {
        const Cell& slot = mJewelry.mCells[index];
        for (const lattice::Side side :
             lattice::SidesOf(mJewelry.mType, mJewelry.mCols, mJewelry.mCellCount, index, slot.mOrientation)) {
            const Cell& next = mJewelry.mCells[side.neighbour];
            if (IsOpen(next) && next.mRequired == slot.mRequired && std::ranges::count(covered, side.neighbour) == 0)
                rating -= OpenNeighbours(next, covered) == 0 ? kCostPerHole : kCostPerOpenSide;
        }
    }
    return rating;
}

int Eye::OpenNeighbours(const Cell& slot, std::span<const int> covered) const
{
    const lattice::Sides sides = lattice::SidesOf(mJewelry.mType, mJewelry.mCols, mJewelry.mCellCount,
                                                  mJewelry.IndexOf(slot), slot.mOrientation);
    return static_cast<int>(std::count_if(sides.begin(), sides.end(), [&](lattice::Side side) {
        const Cell& next = mJewelry.mCells[side.neighbour];
        return IsOpen(next) && next.mRequired == slot.mRequired && std::ranges::count(covered, side.neighbour) == 0;
    }));
}

const Cell* Eye::LoneliestSlot() const
{
    const Cell* loneliest = nullptr;
    // On a tie the first slot found stays; with no open slot the result is null.
    for (const Cell& slot : mJewelry.FilledCells())
        if (IsOpen(slot) && (!loneliest || OpenNeighbours(slot) < OpenNeighbours(*loneliest)))
            loneliest = &slot;
    return loneliest;
}

const Cell* Eye::CellToCarve(const Grid& piece)
{
    if (piece.IsItem() || !CanTurn(piece) || piece.mFilledCount < 2)
        return nullptr;
    // Every try starts from a fresh copy, which undoes the previous cut. The first cell whose
    // removal leaves a spot wins, and the pointer refers to the caller's piece, not to the copy.
    return piece.FilledCells().Find([&](const Cell& cell) {
        *mImagined = piece;
        mImagined->mCells[piece.IndexOf(cell)].mFilled = 0;
        return !SpotsForImagined().empty();
    });
}

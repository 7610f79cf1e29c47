/*
 * Joins the drawn rows of a level into one string of symbols and turns it into a Grid. Rows are
 * measured first, then cells are made from the symbols, and only then are regions of touching
 * equal symbols flooded and numbered as jewel groups or holders. The string and the grid share one
 * index that starts at 1. A drawing that breaks a rule ends in an exception, so a Grid comes back
 * only when every step has passed. The plain value of a jewelry is worked out separately, on a
 * copy.
 */
#include "bake/levels/Jewelry.h"

#include "grid/Neighbours.h"

#include <cctype>

namespace bake {
namespace {

constexpr char kNothing = '.';
constexpr char kPearl = 'o';
constexpr char kPicture = 'P';
constexpr char kCrownJewel = 'C';
constexpr std::string_view kSlots = "=?aesrmd"; // by SlotKind
constexpr std::string_view kBonusSlots = "AESRMD";

// The lattices that the level board lays under a jewelry, by GridType.
struct LatticeSize {
    int cols;
    int rows;
};
// Indexed by gridType, so triangles have to come first. The limits allow 37 * 13 = 481 and 33 * 14
// = 462 cells.
constexpr LatticeSize kLargest[] = {{37, 13}, {33, 14}};

class JewelryBuilder {
public:
    JewelryBuilder(const LevelSource& level, Grid& grid) : mLevel(level), mGrid(grid) {}

    void Build()
    {
        ReadRows();
        LayOutCells();
        mGrid.CalcSize(false);
        std::vector<bool> done(mSymbols.size());
        // A flood marks its whole region as done, so a region is numbered once, when its first
        // cell comes up.
        for (const Cell& cell : mGrid.FilledCells()) {
            if (!done[mGrid.IndexOf(cell)])
                NumberRegion(Flood(mGrid.IndexOf(cell), done));
        }
        mGrid.SetBorders();
        // A drawing of dots alone gets this far, since ContentOf accepts them.
        if (mGrid.mFilledCount == 0)
            throw SourceError(mLevel.PlaceOf("layout"), "the layout has no slot");
    }

private:
    [[noreturn]] void Fail(int index, const std::string& reason) const
    {
        // Relies on MakeCell having set the cell's row and column. mRow counts from 1, but rows
        // from 0.
        const Cell& cell = mGrid.mCells[index];
        mLevel.rows[cell.mRow - 1].Fail("cell " + std::to_string(cell.mCol) + ": " + reason);
    }

    void ReadRows()
    {
        const LatticeSize largest = kLargest[mLevel.gridType];
        for (const SourceLine& line : mLevel.rows) {
            std::string row;
            for (const std::string& word : line.words)
                row += word;
            const int cols = static_cast<int>(row.size());
            if (mGrid.mRows++ == 0)
                mGrid.mCols = cols;
            if (cols != mGrid.mCols)
                line.Fail("this row is not as long as the first");
            if (mLevel.gridType == GRID_TRIANGLES ? cols % 2 == 0 : cols % 3 != 0)
                line.Fail("a row needs an odd number of triangles, or of kites a multiple of three");
            // This has to be refused before LayOutCells writes mCells up to index mCols * mRows.
            if (cols > largest.cols || mGrid.mRows > largest.rows)
                line.Fail("the layout has more than " + std::to_string(largest.cols) + "x" +
                          std::to_string(largest.rows) + " cells");
            mSymbols += row;
        }
    }

    void LayOutCells()
    {
        mGrid.mActive = 1;
        mGrid.mType = mLevel.gridType;
        mGrid.mAllowedKinds = mLevel.kinds;
        mGrid.mCellCount = mGrid.mCols * mGrid.mRows;
        for (int i = 1; i <= mGrid.mCellCount; ++i) {
            Cell& cell = mGrid.mCells[i];
            // Replaces the whole cell, so it comes before the fields set below and before
            // ContentOf, whose Fail reads the cell's place. With 9 columns, index 12 is row 1,
            // column 2, both counted from 0.
            cell = lattice::MakeCell(mGrid.mType, mGrid.mCols, (i - 1) / mGrid.mCols, (i - 1) % mGrid.mCols);
            cell.mFilled = mSymbols[i] != kNothing;
            cell.mPearlSlot = mSymbols[i] == kPearl;
            cell.mContent = cell.mRequired = ContentOf(i);
        }
    }

    int ContentOf(int index) const
    {
        const char symbol = mSymbols[index];
        if (symbol == kNothing || symbol == kPicture || symbol == kCrownJewel)
            return SLOT_GOLD;
        if (symbol == kPearl)
            return GEM_GOLD; // the setting is there from the start
        // Capitals mark bonus slots but hold the same content as small letters: 'E' becomes 'e',
        // at position 3. NumberRegion tells them apart later by the symbol itself. The inner cast
        // keeps tolower defined for characters with a negative value.
        const std::size_t kind = kSlots.find(static_cast<char>(std::tolower(static_cast<unsigned char>(symbol))));
        if (kind == std::string_view::npos)
            Fail(index, std::string("unknown symbol '") + symbol + "'");
        return static_cast<int>(kind);
    }

    // The cells with the same symbol that hang together with one, in index order.
    std::vector<int> Flood(int start, std::vector<bool>& done) const
    {
        std::vector<int> region{start};
        done[start] = true;
        for (std::size_t i = 0; i < region.size(); ++i) {
            for (const lattice::Side& side : SidesOf(mGrid, mGrid.mCells[region[i]])) {
                if (mSymbols[side.neighbour] == mSymbols[start] && !done[side.neighbour]) {
                    // Marked when queued, not when visited, so a cell that touches two others of
                    // the region is not added twice.
                    done[side.neighbour] = true;
                    region.push_back(side.neighbour);
                }
            }
        }
        // NumberHolder compares the region with an ascending list and takes its front as the top
        // left cell.
        std::sort(region.begin(), region.end());
        return region;
    }

    // Pearls and gold slots get no group. Plain groups count up from 1 and must stay below
    // kFirstBonusGroup, where bonus groups begin, so the two ranges never share a number.
    void NumberRegion(const std::vector<int>& region)
    {
        const char symbol = mSymbols[region.front()];
        if (symbol == kPicture)
            NumberHolder(region, PICTURE_SLOT_BASE + ++mPictures);
        else if (symbol == kCrownJewel)
            NumberHolder(region, CROWN_JEWEL_SLOT_BASE + ++mCrownJewels);
        else if (kBonusSlots.find(symbol) != std::string_view::npos)
            NumberGroup(region, mNextBonusGroup++);
        else if (symbol != kPearl && symbol != kSlots[SLOT_GOLD])
            NumberGroup(region, NextPlainGroup(region.front()));
    }

    int NextPlainGroup(int index)
    {
        if (++mGroups == kFirstBonusGroup)
            Fail(index, "too many jewel groups");
        return mGroups;
    }

    void NumberGroup(const std::vector<int>& region, int id)
    {
        for (int index : region)
            mGrid.mCells[index].mGroup = id;
    }

    // Holders of one kind that touch make one region, and so are refused too: a piece could straddle them.
    void NumberHolder(const std::vector<int>& region, int firstCode)
    {
        // With 9 columns, a holder that starts at cell 12 must be exactly {12, 13, 14, 21, 22,
        // 23}.
        const int first = region.front();
        const int below = first + mGrid.mCols;
        if (mGrid.mCells[first].mOrientation != 0 ||
            region != std::vector{first, first + 1, first + 2, below, below + 1, below + 2})
            Fail(first, "a holder is one hexagon of six cells, apart from others of its kind");
        // Only the first cell carries the full code. The other five get one that is lower by the
        // offset, which sets the start of a holder apart.
        for (int index : region)
            mGrid.mCells[index].mSlot = index == first ? firstCode : firstCode - kSlotFirstCellOffset;
    }

    const LevelSource& mLevel;
    Grid& mGrid;
    // Starts with one filler because cell indexes begin at 1. As the filler is a dot, it never
    // matches the symbol of a filled cell.
    std::string mSymbols{kNothing}; // by cell index
    int mGroups = 0;
    int mNextBonusGroup = kFirstBonusGroup;
    int mPictures = 0;
    int mCrownJewels = 0;
};

} // namespace

std::unique_ptr<Grid> BuildJewelry(const LevelSource& level)
{
    auto grid = std::make_unique<Grid>();
    JewelryBuilder(level, *grid).Build();
    return grid;
}

int PlainValue(const Grid& jewelry)
{
    // Filling changes the cells, so it happens on a copy, and the value is taken only after that.
    const auto filled = std::make_unique<Grid>(jewelry);
    filled->FillJewelry();
    filled->CalcValue();
    return filled->mValue;
}

} // namespace bake

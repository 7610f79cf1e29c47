/*
 * Reads and writes the outline of a jewelry through one shared field list, so both directions keep
 * the same layout. Read fills the grid first and checks it only afterwards, so a grid that was
 * refused already holds the refused values. The check covers the grid's dimensions, its filled
 * cells and each cell within the dimensions.
 */
#include "level/LevelFile.h"

#include "framework/ByteStream.h"
#include "grid/Grid.h"
#include "level/SoundCell.h"

#include <algorithm>

namespace {

// The 17 numbers of a cell take 68 bytes, and with this padding 102, as LevelFile::kSize counts
// them.
constexpr std::size_t kCellPadding = 34;

template <class Stream, class Jewelry>
void Fields(Stream& io, Jewelry& jewelry)
{
    for (auto field :
         {&Grid::mActive, &Grid::mType, &Grid::mCellCount, &Grid::mCols, &Grid::mRows, &Grid::mFilledCount})
        io.Int32(jewelry.*field);
    for (auto& cell : jewelry.mCells) {
        for (auto field : {&Cell::mFilled, &Cell::mType, &Cell::mX, &Cell::mY, &Cell::mWidth, &Cell::mHeight,
                           &Cell::mRow, &Cell::mCol, &Cell::mContent})
            io.Int32(cell.*field);
        // A const grid is being written, and its mContent goes out a second time. On reading, that
        // second number becomes mRequired.
        if constexpr (std::is_const_v<Jewelry>)
            io.Int32(cell.mContent);
        else
            io.Int32(cell.mRequired);
        for (auto field : {&Cell::mOrientation, &Cell::mGroup, &Cell::mEditorTag, &Cell::mSlot, &Cell::mPearlSlot,
                           &Cell::mPearlSet, &Cell::mPicture})
            io.Int32(cell.*field);
        io.Padding(kCellPadding);
    }
}

bool IsSound(const Grid& jewelry)
{
    // The columns are checked before they divide, and the limit on the rows keeps the product
    // within kMaxCells.
    if (!InRange(jewelry.mType, GRID_TRIANGLES, GRID_DIAMONDS) || !InRange(jewelry.mCols, 1, Grid::kMaxCells) ||
        !InRange(jewelry.mRows, 1, Grid::kMaxCells / jewelry.mCols) ||
        jewelry.mCellCount != jewelry.mCols * jewelry.mRows)
        return false;
    // Cell 0 is not part of the lattice, whose cells count from 1.
    const auto cells = std::span(jewelry.mCells).subspan(1, jewelry.mCellCount);
    const auto isFilled = [](const Cell& cell) { return cell.mFilled != 0; };
    const auto slots = std::ranges::count_if(cells, isFilled);
    // The second count runs over the whole array, so a filled cell at 0 or beyond mCellCount makes
    // the jewelry unsound.
    return slots > 0 && slots == std::ranges::count_if(jewelry.mCells, isFilled) &&
           std::ranges::all_of(cells, [&](const Cell& cell) { return IsSoundCell(cell, jewelry.mType); });
}

} // namespace

std::string LevelFile::ShippedName(int level)
{
    return (level < 10 ? "data/level0" : "data/level") + std::to_string(level) + ".dat";
}

bool LevelFile::Read(std::span<const std::uint8_t> bytes, Grid& jewelry)
{
    ByteReader reader(bytes);
    Fields(reader, jewelry);
    for (Cell& cell : jewelry.mCells)
        cell.mDesignRequired = cell.mRequired;
    return reader.Ok() && IsSound(jewelry);
}

std::vector<std::uint8_t> LevelFile::Write(const Grid& jewelry)
{
    ByteWriter writer;
    Fields(writer, jewelry);
    return writer.Bytes();
}

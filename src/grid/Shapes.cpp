// Laying out a grid, the shapes from which pieces are cut, and turning a piece.
#include "grid/Grid.h"
#include "grid/Lattice.h"
#include "platform/Utilities.h"

#include <algorithm>
#include <utility>

// Indexed by shape number and filled by InitializeData on first use; ShapeTemplate hands out const
// references into these arrays.
std::array<Grid, Grid::kTriShapeCount> Grid::mTriShapes;
std::array<Grid, Grid::kDiaShapeCount> Grid::mDiaShapes;

namespace {

// A triangle piece grid has 11 × 6 = 66 cells and a kite one 15 × 10 = 150. The turn tables and
// shape lists below hold indices for exactly these sizes, so the numbers can't change alone.
constexpr int kTriPieceCols = 11;
constexpr int kTriPieceRows = 6;
constexpr int kDiaPieceCols = 15;
constexpr int kDiaPieceRows = 10;

// Where each cell of a piece's grid goes in a sixth of a turn; 0 for those outside the hexagon that turns.
// clang-format off
constexpr std::array<int, 1 + kTriPieceCols * kTriPieceRows> mTriRotate{0,
    0,  0,  8,  9, 20, 21, 32, 33, 44,  0,  0,
    0,  6,  7, 18, 19, 30, 31, 42, 43, 54,  0,
    4,  5, 16, 17, 28, 29, 40, 41, 52, 53, 64,
    3, 14, 15, 26, 27, 38, 39, 50, 51, 62, 63,
    0, 13, 24, 25, 36, 37, 48, 49, 60, 61,  0,
    0,  0, 23, 34, 35, 46, 47, 58, 59,  0,  0,
};
// Entry i tells where cell i lands; entry 0 is a filler because cells count from 1. Six turns
// bring a cell home: 68 goes to 69, 84, 83, 82, 67 and back to 68. The triangle table does the
// same with 28, 29, 40, 39, 38, 27.
constexpr std::array<int, 1 + kDiaPieceCols * kDiaPieceRows> mDiaRotate{0,
    0,  0,  0, 11, 12, 27, 44,  45,  60,  74,  75,  90,   0,   0,   0,
    0,  0,  0, 10, 25, 26, 43,  58,  59,  73,  88,  89,   0,   0,   0,
    0,  0,  0,  8,  9, 24, 41,  42,  57,  71,  72,  87, 104, 105, 120,
    0,  0,  0,  7, 22, 23, 40,  55,  56,  70,  85,  86, 103, 118, 119,
    5,  6, 21, 38, 39, 54, 68,  69,  84, 101, 102, 117, 131, 132, 147,
    4, 19, 20, 37, 52, 53, 67,  82,  83, 100, 115, 116, 130, 145, 146,
    0,  0,  0, 35, 36, 51, 65,  66,  81,  98,  99, 114, 128, 129, 144,
    0,  0,  0, 34, 49, 50, 64,  79,  80,  97, 112, 113, 127, 142, 143,
    0,  0,  0, 62, 63, 78, 95,  96, 111, 125, 126, 141,   0,   0,   0,
    0,  0,  0, 61, 76, 77, 94, 109, 110, 124, 139, 140,   0,   0,   0,
};
// clang-format on

using ShapeCells = std::array<int, 10>; // padded with 0

// A shape's place in the list is its number, and the conversion tables between the two lattices
// count on that order.
constexpr std::array<ShapeCells, Grid::kTriShapeCount> kTriShapeCells{{
    {28},
    {28, 29},
    {28, 29, 40},
    {28, 29, 39, 40},
    {17, 27, 28, 29},
    {27, 28, 29, 38, 39, 40},
    {28, 29, 38, 39, 40},
    {28, 29, 30, 39, 40, 41},
    {17, 28, 29, 30, 31, 39, 40},
    {17, 28, 29, 30, 40, 41},
    {27, 28, 29, 30, 31, 38, 39, 40, 41, 42},
}};

constexpr std::array<ShapeCells, Grid::kDiaShapeCount> kDiaShapeCells{{
    {68},
    {68, 69},
    {54, 55},
    {67, 68, 69},
    {54, 55, 68},
    {68, 69, 83, 84},
    {69, 70, 84, 85},
    {54, 55, 67, 68, 69},
    {39, 40, 54, 55, 68},
    {67, 68, 69, 82, 83, 84},
    {82, 83, 99, 100, 101, 114},
    {55, 66, 67, 68},
    {53, 54, 55, 56},
}};

// The filled count is only added to here, so building a template twice would double it.
void BuildTemplates(std::span<Grid> templates, std::span<const ShapeCells> shapes, int gridType)
{
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        Grid& grid = templates[shape];
        grid.CreatePieceGrid(gridType);
        for (int index : shapes[shape]) {
            if (index == 0)
                break;
            grid.mCells[index].mFilled = 1;
            ++grid.mFilledCount;
        }
    }
}

// All else stays with the place on the lattice.
void CarryOver(const Cell& from, Cell& to)
{
    to.mFilled = 1;
    // The colour comes from mRequired; what mContent held at the old place is not carried along.
    to.mContent = to.mRequired = from.mRequired;
    // A gem's field that is in neither this list nor the lines below stays behind when the piece
    // turns.
    for (int Cell::*field : {&Cell::mPearlSlot, &Cell::mPearlSet, &Cell::mValue, &Cell::mPolish, &Cell::mEffectSize,
                             &Cell::mEffectOn, &Cell::mEffectValue, &Cell::mEffectFlag})
        to.*field = from.*field;
    for (Cell::SparkleSlots Cell::*field : {&Cell::mSparkleX, &Cell::mSparkleY, &Cell::mSparkleSize,
                                            &Cell::mSparkleFrame, &Cell::mSparkleDuration, &Cell::mSparkleDelay})
        to.*field = from.*field;
    to.mEffectScale = from.mEffectScale;
    to.mScale = from.mScale;
}

} // namespace

// The first template's cell count is the flag for both sets: 0 before building, 66 after.
void Grid::InitializeData()
{
    if (mTriShapes[0].mCellCount != 0)
        return;
    BuildTemplates(mTriShapes, kTriShapeCells, GRID_TRIANGLES);
    BuildTemplates(mDiaShapes, kDiaShapeCells, GRID_DIAMONDS);
}

// Works before any set-up, as it builds the templates itself. A shape number out of range gives
// shape 0, the single cell.
const Grid& Grid::ShapeTemplate(int gridType, int shape)
{
    InitializeData();
    if (shape < 0 || shape >= ShapeCount(gridType))
        shape = 0;
    return gridType == GRID_DIAMONDS ? mDiaShapes[shape] : mTriShapes[shape];
}

// Cells run row by row from index 1: with 11 columns, i = 27 fills mCells[28] at row 2, column 5,
// counted from 0. Neither cell 0 nor mFilledCount is touched, so a caller that needs the count
// must set it.
void Grid::CreateGrid(int gridType, int cols, int rows, int fillMode)
{
    mType = gridType;
    mCols = cols;
    mRows = rows;
    mCellCount = std::min(cols * rows, kMaxCells);
    for (int i = 0; i < mCellCount; ++i) {
        Cell& cell = mCells[i + 1];
        cell = lattice::MakeCell(gridType, cols, i / cols, i % cols);
        if (fillMode == FILL_RANDOM) {
            cell.mFilled = Rand(2);
        } else if (fillMode == FILL_GOLD) {
            cell.mFilled = FILL_GOLD;
            cell.mContent = cell.mRequired = GEM_GOLD;
        }
    }
}

void Grid::CreatePieceGrid(int gridType)
{
    if (gridType == GRID_DIAMONDS)
        CreateGrid(gridType, kDiaPieceCols, kDiaPieceRows, FILL_EMPTY);
    else
        CreateGrid(gridType, kTriPieceCols, kTriPieceRows, FILL_EMPTY);
}

void Grid::Rotate()
{
    if (IsItem())
        return;
    const std::span<const int> turn = mType == GRID_DIAMONDS ? std::span<const int>(mDiaRotate) : mTriRotate;
    // Every cell is lifted before the first is set down, since a target may itself be a source: 28
    // moves to 29 while 29 moves to 40.
    std::vector<std::pair<int, Cell>> lifted;
    lifted.reserve(std::tuple_size_v<ShapeCells>); // as many as the largest shape has
    for (int i = 1; i <= mCellCount; ++i) {
        Cell& cell = mCells[i];
        // A filled cell whose entry is 0 gets no copy and so vanishes in the turn.
        if (cell.mFilled && i < std::ssize(turn) && turn[i] != 0)
            lifted.emplace_back(turn[i], cell);
        cell.mFilled = 0;
    }
    for (const auto& [index, cell] : lifted)
        CarryOver(cell, mCells[index]);
}

// The grid's tables against plane geometry that knows nothing of them.
#include "grid/Grids.h"

#include <complex>
#include <numbers>
#include <set>

namespace {

using Point = std::complex<double>; // y runs down, so a positive angle turns clockwise

// Unit vector at the given number of 60 degree steps. Multiplying a point by it turns the point
// about the origin; halves are allowed, so 0.5 means 30 degrees.
Point Sixths(double turns)
{
    return std::polar(1.0, turns * std::numbers::pi / 3);
}

bool Same(Point a, Point b)
{
    // std::norm is the squared length, so points closer than 0.001 count as one. That absorbs
    // rounding and is far below the spacing of the lattices, whose unit is 1.
    return std::norm(a - b) < 1e-6;
}

// A corner of a cell, with the bits that the grid uses for it and for the side that follows.
struct Vertex {
    Point at;
    // Zero at the one corner of a kite that has no bit.
    int cornerBit;
    int nextSideBit; // of the side to the next vertex
    // How many cells meet here when none is missing.
    int cellsAround;
};

// Works out the outline from row, column and orientation alone, never from the pixel box, so that
// it can serve as an independent check. The vertices go round in order, each side running from one
// entry to the next and the last back to the first.
std::vector<Vertex> Polygon(const Cell& cell)
{
    const double height = std::sqrt(3.0) / 2;
    const int row = cell.mRow - 1;
    const int col = cell.mCol - 1;
    if (cell.mType == GRID_TRIANGLES) {
        const Point top(col * 0.5, row * height);
        const Point bottom = top + Point(0, height);
        if (cell.mOrientation == TRIANGLE_UP)
            return {{top, 1, 1, 6}, {bottom + 0.5, 2, 2, 6}, {bottom - 0.5, 4, 4, 6}};
        return {{top - 0.5, 4, 2, 6}, {top + 0.5, 1, 1, 6}, {bottom, 2, 4, 6}};
    }
    // Three columns and two rows make up a hexagon of six kites whose tips meet at its centre,
    // hence the integer divisions. Row 2, column 4 counted from 0 gives the second hexagon of the
    // second line, which is not shifted: its tip is at x = 1.
    const Point tip(col / 3 + (row / 2 % 2 == 0 ? 0.5 : 0), row / 2 * height);
    // Orientation 0 gives 3.5 sixths, or 210 degrees, which points up and to the left as y runs
    // down; orientation 1 points straight up.
    const double towards = 3.5 + cell.mOrientation;
    return {{tip, 2, 4, 6},
            {tip + Sixths(towards - 0.5) / 2.0, 4, 8, 4},
            {tip + Sixths(towards) / std::sqrt(3.0), 0, 1, 3},
            {tip + Sixths(towards + 0.5) / 2.0, 1, 2, 4}};
}

// Mean of the vertices. For a kite this is not the centre of its area, but it turns along with the
// cell, which is all that the comparisons need.
Point Centre(const Cell& cell)
{
    const std::vector<Vertex> polygon = Polygon(cell);
    Point sum;
    for (const Vertex& vertex : polygon)
        sum += vertex.at;
    return sum / double(polygon.size());
}

// Cells of these lattices meet corner to corner, so two cells share a side exactly when both ends
// of it are vertices of both.
bool Touches(const Cell& cell, Point point)
{
    return std::ranges::any_of(Polygon(cell), [&](const Vertex& vertex) { return Same(vertex.at, point); });
}

// Mostly cells of `common`, with holes and other slots among them.
GridPtr RandomJewelry(int gridType, int common, int percent)
{
    auto grid = std::make_unique<Grid>();
    grid->CreateGrid(gridType, 9, 8, FILL_EMPTY);
    for (int i = 1; i <= grid->mCellCount; ++i) {
        Cell& cell = grid->mCells[i];
        const bool isCommon = Rand(100) < percent;
        cell.mFilled = isCommon || Rand(2);
        // Of the cells that are not common, half get a random slot kind, which may happen to be
        // the common one, and the rest an emerald already set.
        cell.mContent = isCommon ? common : Rand(2) ? Rand(kSlotKindCount) : GEM_EMERALD;
    }
    Settle(*grid);
    return grid;
}

// Every set of cells that a ruby piece can fill.
std::set<std::vector<int>> AllPlacements(const Grid& piece, const Grid& jewelry)
{
    // A sixth of a turn flips a triangle between up and down, while a kite needs six to come
    // round.
    const int orientations = piece.mType == GRID_TRIANGLES ? 2 : 6;
    std::vector<std::pair<Point, const Cell*>> slots;
    for (const Cell& slot : jewelry.FilledCells()) {
        if (slot.mContent == SLOT_RUBY || slot.mContent == SLOT_ANY_GEM)
            slots.emplace_back(Centre(slot), &slot);
    }
    std::set<std::vector<int>> placements;
    // In every placement the first cell of the piece lies on some slot, so trying it on each slot
    // in all six turns misses none.
    const Point origin = Centre(*piece.FilledCells().begin());
    for (int turns = 0; turns < 6; ++turns) {
        for (const auto& anchor : slots) {
            std::set<int> covered;
            for (const Cell& cell : piece.FilledCells()) {
                const Point at = anchor.first + (Centre(cell) - origin) * Sixths(turns);
                for (const auto& [centre, slot] : slots) {
                    // The centre alone is not enough: a single triangle turned once about its own
                    // centre stays put but points the other way.
                    if (Same(centre, at) && slot->mOrientation == (cell.mOrientation + turns) % orientations)
                        covered.insert(jewelry.IndexOf(*slot));
                }
            }
            // Fewer matches than cells means that some cell hangs over a hole or a wrong slot.
            // Symmetric pieces reach the same cells by several turns, and the outer set keeps them
            // once.
            if (std::ssize(covered) == piece.mFilledCount)
                placements.emplace(covered.begin(), covered.end());
        }
    }
    return placements;
}

TEST(Geometry, CellsLieWhereStoredLevelsExpectThem)
{
    // Packs the box into one array so that a mismatch prints all five numbers. Literal pixels are
    // compared because the spacing is uneven: cell 13 lies at 31, though cell 2 above it lies at
    // 32.
    const auto box = [](const Cell& c) { return std::array{c.mX, c.mY, c.mWidth, c.mHeight, c.mOrientation}; };
    const GridPtr triangles = Piece(GRID_TRIANGLES, 0, GEM_GOLD);
    EXPECT_EQ(box(triangles->mCells[2]), (std::array{32, 0, 32, 28, 1}));
    EXPECT_EQ(box(triangles->mCells[12]), (std::array{16, 27, 32, 28, 1}));
    EXPECT_EQ(box(triangles->mCells[13]), (std::array{31, 27, 32, 28, 0}));
    const GridPtr kites = Piece(GRID_DIAMONDS, 0, GEM_GOLD);
    EXPECT_EQ(box(kites->mCells[1]), (std::array{41, 9, 29, 25, 0}));
    EXPECT_EQ(box(kites->mCells[2]), (std::array{56, 1, 29, 33, 1}));
    EXPECT_EQ(box(kites->mCells[3]), (std::array{70, 9, 29, 25, 2}));
    EXPECT_EQ(box(kites->mCells[47]), (std::array{28, 82, 29, 33, 4}));
}

TEST(Geometry, ATurnIsASixthClockwiseAndSixBringEveryShapeBack)
{
    for (int type : kLattices) {
        for (int shape = 0; shape < Grid::ShapeCount(type); ++shape) {
            SCOPED_TRACE(testing::Message() << "lattice " << type << ", shape " << shape);
            const GridPtr hexagon = Piece(type, Grid::HexagonShape(type), GEM_GOLD);
            // All shapes turn about the middle of the hexagon shape, found as the mean of its six
            // cell centres.
            Point pivot;
            for (const Cell& cell : hexagon->FilledCells())
                pivot += Centre(cell) / 6.0;

            const GridPtr start = Piece(type, shape, GEM_RUBY);
            for (int turns = 1; turns <= 6; ++turns) {
                const GridPtr turned = Piece(type, shape, GEM_RUBY, turns);
                // Equal counts, together with every turned cell being found below, mean that there
                // are no extra cells either.
                ASSERT_EQ(turned->mFilledCount, start->mFilledCount);
                for (const Cell& cell : start->FilledCells()) {
                    const Point at = pivot + (Centre(cell) - pivot) * Sixths(turns);
                    EXPECT_TRUE(turned->FilledCells().Any(
                        [&](const Cell& c) { return Same(Centre(c), at) && c.mContent == GEM_RUBY; }));
                }
            }
        }
    }
}

TEST(Geometry, ItemsDoNotTurn)
{
    const GridPtr egg = Special(GRID_DIAMONDS, SPECIAL_FABERGE_EGG, 2);
    egg->Rotate();
    EXPECT_THAT(Where(*egg, &Cell::mFilled), testing::ElementsAre(Grid::kItemCell));
}

TEST(Geometry, OutlinesAndCornersFollowTheEdgeOfEachRegion)
{
    for (int round = 0; round < 30; ++round) {
        const GridPtr grid = RandomJewelry(round % 2, GEM_RUBY, 80);
        for (const Cell& cell : grid->FilledCells()) {
            if (cell.IsEmpty())
                continue;
            // Counts the cells that have both points as vertices, the cell itself included. A
            // count of 1 for a side thus means that nothing lies across it; passing one point
            // twice counts the cells round a corner.
            const auto sharing = [&](Point a, Point b, bool sameRegion) {
                return grid->FilledCells().Count([&](const Cell& c) {
                    return (!sameRegion || c.mContent == cell.mContent) && Touches(c, a) && Touches(c, b);
                });
            };
            const std::vector<Vertex> polygon = Polygon(cell);
            int borders = 0, rim = 0, corners = 0;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Point next = polygon[(i + 1) % polygon.size()].at;
                // The border follows the edge of cells with equal content, while the rim ignores
                // content and follows the edge of the filled cells.
                borders |= sharing(polygon[i].at, next, true) == 1 ? polygon[i].nextSideBit : 0;
                rim |= sharing(polygon[i].at, next, false) == 1 ? polygon[i].nextSideBit : 0;
            }
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Vertex& vertex = polygon[(i + 1) % polygon.size()];
                // A corner is marked only where neither adjoining side has a border and yet the
                // region does not close round the vertex, as when five of the six triangles there
                // match.
                if (!(borders & (polygon[i].nextSideBit | vertex.nextSideBit)) &&
                    sharing(vertex.at, vertex.at, true) < vertex.cellsAround)
                    corners |= vertex.cornerBit;
            }
            ASSERT_EQ((std::array{cell.mBorders, cell.mJewelryBorders, cell.mCorners}),
                      (std::array{borders, rim, corners}))
                << "round " << round << ", cell " << grid->IndexOf(cell);
        }
    }
}

TEST(Geometry, TheSearchForAPlaceAgreesWithBruteForce)
{
    std::array<int, 2> outcomes{};
    for (int round = 0; round < 60; ++round) {
        const int type = round % 2;
        // The share of ruby slots grows from 0 to 78 percent over the rounds, so both crowded and
        // hopeless jewelries occur.
        const GridPtr jewelry = RandomJewelry(type, SLOT_RUBY, round * 4 / 3);
        for (int shape = 0; shape < Grid::ShapeCount(type); ++shape) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", shape " << shape);
            const GridPtr piece = Piece(type, shape, GEM_RUBY, Rand(6));
            // An arbitrary position, read again at the end: the searches may move and turn the
            // piece but must put it back.
            piece->SetPosition(33, 44);
            const std::vector<int> cells = Where(*piece, &Cell::mFilled);
            const auto placements = AllPlacements(*piece, *jewelry);
            // The bool serves as the index: 0 counts the pieces with a place, 1 those without.
            ++outcomes[placements.empty()];

            ASSERT_EQ(piece->CheckPieceAll(*jewelry), !placements.empty());
            ASSERT_EQ(piece->GoldenEye(*jewelry), !placements.empty());
            const std::vector<int> hint = Where(*jewelry, &Cell::mHint);
            // Several places may be possible, so the hint need only be one of them. The jewelry is
            // shared by all shapes of a round, so an old hint must also be gone when no place
            // exists.
            ASSERT_TRUE(placements.empty() ? hint.empty() : placements.contains(hint));
            ASSERT_EQ(Where(*piece, &Cell::mFilled), cells);
            ASSERT_EQ(std::pair(piece->mX, piece->mY), std::pair(33, 44));
        }
    }
    // Guards the test itself: agreement would mean little if nearly all the pieces had ended the
    // same way.
    EXPECT_THAT(outcomes, testing::Each(testing::Gt(100)));
}

} // namespace

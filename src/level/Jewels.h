// What the level board's rules ask of cells and pieces again and again.
#pragma once

#include "framework/BRRect.h"
#include "grid/Grid.h"

#include <functional>

struct Point {
    int x = 0;
    int y = 0;
};

// The box around some points.
struct Spread {
    void Add(Point point);
    Point Centre() const { return {(least.x + most.x) / 2, (least.y + most.y) / 2}; }

    Point least{10000, 10000};
    Point most{-10000, -10000};
};

// On the canvas.
BRRect BoxOf(const Grid& grid);
BRRect BoxOf(const Grid& grid, const Cell& cell);
Point CentreOf(const BRRect& box);
BRRect Grown(const BRRect& box, int byX, int byY);
// Unlike BRRect's own tests, these two leave the edges out.
bool IsWithin(const BRRect& box, int x, int y);
bool Overlap(const BRRect& a, const BRRect& b);

// The boxes of neighbouring cells overlap, so of the accepted cells under the point this takes the nearest.
Cell* CellAt(Grid& grid, int x, int y, const std::function<bool(const Cell&)>& accepts);

inline bool CanTurn(const Grid& piece)
{
    return piece.mPieceType == PIECE_PLAIN && !piece.mPearl;
}

// Placeholders ride too.
inline bool IsRiding(const Grid& piece)
{
    return piece.mActive && piece.mConveyorState == CONVEYOR_ON;
}

inline bool IsPlaceholder(const Grid& piece)
{
    return !piece.mRedraw;
}

// Gives the grid back to the pool.
void Release(Grid& piece);
void CentreOn(Grid& piece, int x, int y);
// Turns by sixths of a circle.
void Turn(Grid& piece, int sixths);
void Polish(Grid& piece);
// One tick of a polished piece's glow.
void SwingGlow(Grid& piece);

// Gold and diamonds are bright already, so they take less light.
inline bool IsPale(const Cell& cell)
{
    return cell.mContent == GEM_GOLD || cell.mContent == GEM_DIAMOND;
}

inline constexpr int kSoftShine = 64;
inline constexpr int kBrightShine = 96;
inline constexpr int kFullShine = 128;

// One pulse of light, up to `size`.
void Shine(Cell& cell, int size = kSoftShine, float speed = 1.25f);
// The brightest pulse that suits the cell's colour.
void Blaze(Cell& cell);
// A cell that takes part in the running bonus group is polished for it.
void PolishIfInBonusGroup(Cell& cell);
void Mend(Cell& cell);

enum class SparkleSize { Small, Any };
void AddSparkles(Grid& grid, Cell& cell, int count, SparkleSize size, int delay);
void ClearSparkles(Grid& grid, Cell& cell);
void ClearMarks(Grid& grid);

// Cell::mDesignMark under a tool.
inline constexpr int kCarverMark = 1;
inline constexpr int kFillerMark = 2;

// Grid::mReservedC: whether the piece fitted anywhere before its first cut.
inline constexpr int kCarvedFromFit = 1;
inline constexpr int kCarvedFromMisfit = 2;

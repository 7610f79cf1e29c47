/*
 * Small operations on boxes, cells and pieces. The box functions turn a grid's or a cell's
 * position into a rectangle, and CellAt builds on them to find the cell under a point. The rest
 * change a piece or a cell in place: they move, turn or polish it, start its light effects, or add
 * and remove its sparkles while keeping the grid's sparkle count in step.
 */
#include "level/Jewels.h"

#include "platform/Chance.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kBonusGroupPolish = 5;

} // namespace

// The bounds start inverted, at 10000 and -10000, so the first point sets both. Without a point,
// Centre gives (0, 0).
void Spread::Add(Point point)
{
    least = {std::min(least.x, point.x), std::min(least.y, point.y)};
    most = {std::max(most.x, point.x), std::max(most.y, point.y)};
}

BRRect BoxOf(const Grid& grid)
{
    return {grid.mX, grid.mY, grid.mWidth, grid.mHeight};
}

BRRect BoxOf(const Grid& grid, const Cell& cell)
{
    return {grid.ScreenX(cell), grid.ScreenY(cell), cell.mWidth, cell.mHeight};
}

Point CentreOf(const BRRect& box)
{
    return {box.x + box.width / 2, box.y + box.height / 2};
}

BRRect Grown(const BRRect& box, int byX, int byY)
{
    return {box.x - byX, box.y - byY, box.width + 2 * byX, box.height + 2 * byY};
}

bool IsWithin(const BRRect& box, int x, int y)
{
    return x > box.x && x < box.x + box.width && y > box.y && y < box.y + box.height;
}

bool Overlap(const BRRect& a, const BRRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Cell* CellAt(Grid& grid, int x, int y, const std::function<bool(const Cell&)>& accepts)
{
    Cell* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (Cell& cell : grid.Cells()) {
        const BRRect box = BoxOf(grid, cell);
        if (!IsWithin(box, x, y) || !accepts(cell))
            continue;
        Point centre = CentreOf(box);
        // The distance is taken to the centroid, which CentroidDrop places relative to the middle
        // of the box.
        centre.y += cell.CentroidDrop();
        const int distance = (centre.x - x) * (centre.x - x) + (centre.y - y) * (centre.y - y);
        // Squared distances are enough to compare, and on a tie the earlier cell stays.
        if (distance < nearestDistance) {
            nearest = &cell;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Release(Grid& piece)
{
    piece.mActive = piece.mHeld = piece.mHighlighted = piece.mInJewelCase = false;
    piece.mConveyorState = CONVEYOR_OFF;
}

void CentreOn(Grid& piece, int x, int y)
{
    piece.SetPosition(x - piece.mWidth / 2, y - piece.mHeight / 2);
    piece.mPosX = piece.mX;
}

void Turn(Grid& piece, int sixths)
{
    for (int i = 0; i < sixths; ++i)
        piece.Rotate();
    // The size and the borders are brought up to date once, after the last turn.
    piece.CalcSize();
    piece.SetBorders();
}

void Polish(Grid& piece)
{
    for (Cell& cell : piece.FilledCells())
        cell.mPolish = POLISH_NORMAL;
    piece.CalcValue();
    piece.mGlowPeriod = 56 + Rand(8);
    piece.mSparkleLimit = 3;
}

void SwingGlow(Grid& piece)
{
    // A glow of 0 means that the piece doesn't glow, and it stays so. A running glow swings
    // between 1 and mGlowPeriod and never falls back to 0.
    if (piece.mGlow == 0)
        return;
    if (piece.mGlowStep) {
        // At the top the step becomes 0, so the glow rests there for one tick and falls from the
        // next. At 1 it likewise rests for a tick before it rises.
        piece.mGlowStep = piece.mGlow < piece.mGlowPeriod;
        piece.mGlow += piece.mGlowStep;
    } else {
        piece.mGlowStep = piece.mGlow <= 1;
        piece.mGlow = std::max(piece.mGlow - 1, 1);
    }
}

void Shine(Cell& cell, int size, float speed)
{
    cell.mEffectScale = 1;
    cell.mEffectSize = size;
    cell.mEffectOn = true;
    cell.mEffectValue = 1;
    cell.mScale = speed;
    cell.mEffectFlag = true;
}

void Blaze(Cell& cell)
{
    Shine(cell, IsPale(cell) ? kBrightShine : kFullShine);
    // This has to follow Shine, which sets mEffectScale to 1.
    if (!IsPale(cell))
        cell.mEffectScale = 33;
}

void PolishIfInBonusGroup(Cell& cell)
{
    // A cell with a higher polish keeps it.
    if (cell.mBonusState == BONUS_ACTIVE)
        cell.mPolish = std::max(cell.mPolish, kBonusGroupPolish);
}

void Mend(Cell& cell)
{
    cell.mCrackTimer = 0;
    cell.mBurning = cell.mBurned = false;
}

void AddSparkles(Grid& grid, Cell& cell, int count, SparkleSize size, int delay)
{
    for (int i = 0; i < count; ++i)
        grid.mSparkleCount += cell.Sparkle(0, size == SparkleSize::Any, delay);
}

void ClearSparkles(Grid& grid, Cell& cell)
{
    for (int& size : cell.mSparkleSize) {
        // Only sizes other than 0 were counted, so only these are taken off the grid's count.
        grid.mSparkleCount -= size != 0;
        size = 0;
    }
}

void ClearMarks(Grid& grid)
{
    for (Cell& cell : grid.Cells())
        cell.mPending = cell.mDesignMark = 0;
}

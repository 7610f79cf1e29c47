// Walking from a cell of a grid to those around it, and through its jewel group.
#pragma once

#include "grid/Grid.h"
#include "grid/Lattice.h"

#include <algorithm>
#include <vector>

inline lattice::Sides SidesOf(const Grid& grid, const Cell& cell)
{
    return lattice::SidesOf(grid.mType, grid.mCols, grid.mCellCount, grid.IndexOf(cell), cell.mOrientation);
}

// Null at the edge of the grid or of the shape.
inline const Cell* FilledCellAcross(const Grid& grid, const lattice::Side& side)
{
    const Cell& cell = grid.mCells[side.neighbour];
    return side.neighbour != 0 && cell.mFilled ? &cell : nullptr;
}

// The first neighbour in the cell's own jewel group that passes the test, or null.
template <class Test>
const Cell* FindGroupNeighbour(const Grid& grid, const Cell& cell, Test test)
{
    for (const lattice::Side& side : SidesOf(grid, cell)) {
        const Cell* neighbour = FilledCellAcross(grid, side);
        if (neighbour && neighbour->mGroup == cell.mGroup && test(*neighbour))
            return neighbour;
    }
    return nullptr;
}

// The cells of one jewel group, in index order.
class JewelGroup {
public:
    JewelGroup(Grid& grid, int id)
    {
        for (Cell& cell : grid.FilledCells()) {
            if (cell.mGroup == id)
                mCells.push_back(&cell);
        }
    }

    auto begin() const { return mCells.begin(); }
    auto end() const { return mCells.end(); }
    int Size() const { return static_cast<int>(mCells.size()); }

    template <class Test>
    Cell* Find(Test test) const
    {
        const auto found = std::find_if(begin(), end(), [&](const Cell* cell) { return test(*cell); });
        return found == end() ? nullptr : *found;
    }

    template <class Test>
    bool All(Test test) const
    {
        return std::all_of(begin(), end(), [&](const Cell* cell) { return test(*cell); });
    }

    template <class Test>
    int Count(Test test) const
    {
        return static_cast<int>(std::count_if(begin(), end(), [&](const Cell* cell) { return test(*cell); }));
    }

    void Set(int Cell::*field, int value) const
    {
        for (Cell* cell : mCells)
            cell->*field = value;
    }

private:
    std::vector<Cell*> mCells;
};

// Clears the grid's mVisited marks when a pass is over.
class VisitScope {
public:
    explicit VisitScope(Grid& grid) : mGrid(grid) {}
    VisitScope(const VisitScope&) = delete;
    VisitScope& operator=(const VisitScope&) = delete;
    ~VisitScope()
    {
        for (Cell& cell : mGrid.Cells())
            cell.mVisited = 0;
    }

    // The first cell not yet visited that passes the test, or null.
    template <class Test>
    Cell* Next(Test test) const
    {
        return mGrid.FilledCells().Find([&](const Cell& cell) { return !cell.mVisited && test(cell); });
    }

private:
    Grid& mGrid;
};

// The delays with which a change runs through a group as a wave that gathers speed.
class Wave {
public:
    static Wave Colouring() { return Wave(20, 8); }
    static Wave Clearing() { return Wave(12, 6); }

    int Next()
    {
        mStep = std::max(mStep - 1, mShortestStep);
        return mDelay += mStep;
    }

private:
    Wave(int step, int shortestStep) : mStep(step), mShortestStep(shortestStep) {}

    int mStep;
    int mShortestStep;
    int mDelay = 0;
};

// The cells of a grid. Every grid has room for the largest jewelry, but most grids are pieces that use a few dozen
// cells, and a hidden-jewels field holds over a hundred of them. So the store builds its cells only as far as they are
// used, and those beyond read as the empty cells that they are. The room for all of them is reserved at the start,
// which takes address space rather than memory, so that a cell never moves once it has been built.
#pragma once

#include "grid/Cell.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

template <std::size_t kSize>
class CellStore {
public:
    CellStore() { mCells.reserve(kSize); }
    CellStore(const CellStore& other) : CellStore() { mCells = other.mCells; }
    CellStore& operator=(const CellStore& other)
    {
        Reserve();
        mCells.assign(other.mCells.begin(), other.mCells.end());
        return *this;
    }
    ~CellStore() = default;

    static constexpr std::size_t size() { return kSize; }
    Cell& operator[](std::size_t index) { return *Build(index + 1, index); }
    const Cell& operator[](std::size_t index) const { return *Build(index + 1, index); }
    // The place of a built cell in the store. There is deliberately no data(): a span made from it would reach cells
    // that were never built, while a span over the whole store goes through begin() and builds them all.
    std::size_t IndexOf(const Cell& cell) const { return std::size_t(&cell - mCells.data()); }
    // The cells from `first` up to `end`, built.
    std::span<Cell> Span(std::size_t first, std::size_t end) { return {Build(end, first), Length(first, end)}; }
    std::span<const Cell> Span(std::size_t first, std::size_t end) const
    {
        return {Build(end, first), Length(first, end)};
    }
    Cell* begin() { return Build(kSize, 0); }
    Cell* end() { return begin() + kSize; }
    const Cell* begin() const { return Build(kSize, 0); }
    const Cell* end() const { return begin() + kSize; }

private:
    static std::size_t Length(std::size_t first, std::size_t end) { return end > first ? end - first : 0; }
    void Reserve() const
    {
        if (mCells.capacity() < kSize)
            mCells.reserve(kSize);
    }
    // Builds the first `count` cells, and points at the one asked for.
    Cell* Build(std::size_t count, std::size_t index) const
    {
        Reserve();
        if (mCells.size() < count)
            mCells.resize(std::min(count, kSize));
        return mCells.data() + index;
    }

    // Built lazily, also by readers: a cell that has not been built is an empty one.
    mutable std::vector<Cell> mCells;
};

// The filled cells of a run of cells, for a range-based loop.
#pragma once

// Holds only pointers, so the cells must outlive the range and stay where they are. With a const
// CellType the cells are read-only.
template <class CellType>
class FilledCellRange {
public:
    class Iterator {
    public:
        // The run may open with unfilled cells, so the first step happens here. If none is filled,
        // begin() equals end() and the loop body never runs.
        Iterator(CellType* cell, CellType* end) : mCell(cell), mEnd(end) { SkipUnfilled(); }

        CellType& operator*() const { return *mCell; }
        bool operator==(const Iterator& other) const { return mCell == other.mCell; }
        Iterator& operator++()
        {
            ++mCell;
            SkipUnfilled();
            return *this;
        }

    private:
        void SkipUnfilled()
        {
            // The end is tested first, so the cell past the run is not read.
            while (mCell != mEnd && !mCell->mFilled)
                ++mCell;
        }

        CellType* mCell;
        CellType* mEnd;
    };

    // A start beyond the end becomes an empty range; otherwise the iterator would step past mEnd
    // without ever meeting it.
    FilledCellRange(CellType* first, CellType* end) : mFirst(first < end ? first : end), mEnd(end) {}

    Iterator begin() const { return {mFirst, mEnd}; }
    Iterator end() const { return {mEnd, mEnd}; }

    // The first that passes the test, or null.
    template <class Test>
    CellType* Find(Test test) const
    {
        for (CellType& cell : *this) {
            if (test(cell))
                return &cell;
        }
        return nullptr;
    }

    template <class Test>
    bool Any(Test test) const
    {
        return Find(test) != nullptr;
    }

    template <class Test>
    int Count(Test test) const
    {
        int count = 0;
        for (CellType& cell : *this)
            count += test(cell) ? 1 : 0;
        return count;
    }

private:
    CellType* mFirst;
    CellType* mEnd;
};

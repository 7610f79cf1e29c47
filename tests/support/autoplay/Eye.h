// Finds places for a piece as a player does: by turning its outline in the mind and laying it over the open slots.
#pragma once

#include "level/Jewels.h"

#include <memory>
#include <optional>
#include <vector>

struct Spot {
    int turns = 0; // sixths, -2 to 3
    Point bottomMiddle;
    int rating = 0; // more for a larger piece, and for one that leaves no awkward holes
};

class Eye {
public:
    // The jewelry is looked at afresh for every question.
    explicit Eye(const Grid& jewelry);

    std::vector<Spot> SpotsFor(const Grid& piece);
    // A cell without which the piece would fit; null when there is none.
    const Cell* CellToCarve(const Grid& piece);
    // The open slot that the fewest pieces could fill; null when the filler has nothing to do.
    const Cell* LoneliestSlot() const;
    int OpenNeighbours(const Cell& slot, std::span<const int> covered = {}) const;

private:
    std::vector<Spot> SpotsForImagined();
    void AddSpots(int turns, std::vector<Spot>& spots) const;
    int Rate(std::span<const int> covered) const;
    int SlotAt(int orientation, int x, int y) const;

    const Grid& mJewelry;
    std::unique_ptr<Grid> mImagined = std::make_unique<Grid>();
    std::vector<short> mSlotMap; // cell indexes by orientation and coarse position
};

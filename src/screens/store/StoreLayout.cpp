/*
 * Turns a slot number into its rectangle by walking the rows of the case and the two shelves.
 */
#include "screens/store/StoreLayout.h"

BRRect SlotRect(int store, int slot)
{
    struct Row {
        int places, x, y, spacing;
    };
    const std::array<Row, 6> rows{{
        {5, mJewelCaseHolderX[store] + 10, mJewelCaseHolderY[store] + 9, 64},
        {5, mJewelCaseHolderX[store] + 10, mJewelCaseHolderY[store] + 67, 64},
        {4, mJewelHolderX[store] + 5, mJewelHolderY + 9, 45},
        {4, mJewelHolderX[store] - 8, mJewelHolderY + 39, 55},
        {3, mJewelHolder2X + 10, mJewelHolder2Y + 9, 44},
        {3, mJewelHolder2X, mJewelHolder2Y + 39, 55},
    }};
    // Slot 12 in store 0 leaves 2 for the third row: x = 180 + 45 * 2 = 270. Past the last row the
    // rectangle is empty.
    for (const Row& row : rows) {
        if (slot < row.places)
            return {row.x + row.spacing * slot, row.y, 45, 39};
        slot -= row.places;
    }
    return {};
}

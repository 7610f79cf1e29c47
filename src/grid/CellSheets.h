// The pictures from which the cells of one lattice are drawn, and where they lie from a cell's box.
#pragma once

#include "framework/FRect.h"
#include "grid/Lattice.h"

#include <array>
#include <span>

class PCImage;

struct CellSheets {
    struct Placed {
        PCImage* image = nullptr;
        lattice::Point offset;
        // For each orientation, the part of its cels that shows anything, with a clear pixel around; if empty, the
        // whole cel is drawn.
        std::span<const FRect> shown{};
    };

    // As the resource table holds them now; all null while the lattice's group is not loaded.
    static CellSheets Of(int gridType);

    PCImage* slots = nullptr; // also cracks, pearl settings and pearls
    std::array<PCImage*, kGemColorCount> gems{};
    std::array<PCImage*, kGemColorCount> corners{};
    PCImage* frame = nullptr;
    PCImage* bonusGlow = nullptr;
    Placed shadow;
    Placed burn;
    Placed glow;
    Placed glowAdd;
    Placed jewelryGlow;
    Placed loosePicture;
    Placed looseCrownJewel;
    Placed picture;
    Placed pictureHolderTop;
    Placed pictureHolder;
    Placed crownJewel;
    Placed crownJewelHolder;
    // In `slots`, for orientation 0.
    int crackCel = 0;
    int pearlSettingCel = 0;
    int pearlCel = 0;
    int pearlSettingBoost = 0; // how much a setting brightens under a pearl that fits
};

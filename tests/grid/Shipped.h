#pragma once

#include "framework/GameFile.h"
#include "grid/Grids.h"
#include "level/LevelFile.h"

// Needs an engine. Null when the game would refuse the file.
inline GridPtr ShippedJewelry(int level)
{
    auto jewelry = std::make_unique<Grid>();
    if (!LevelFile::Read(ReadWholeFile(LevelFile::ShippedName(level)), *jewelry))
        return nullptr;
    Settle(*jewelry);
    return jewelry;
}

#pragma once

// Every shared picture, font and sound, as a global pointer; shell/resources/ has the lists. Each group, GameMap for
// example, comes with:
//
//   sGameMapResources                                  the ResourceGroup, for a ResourceHold or a table
//   LoadGameMapResources(), DeleteGameMapResources()   take and drop a reference
//   GameMapResources()                                 whether it is loaded
//
// The Permanent and Game groups are held for the whole run.

#include "shell/ResourceGroup.h"

#include <span>

#define GROUP(Name, object, ...)                                                                                       \
    extern ResourceGroup object;                                                                                       \
    inline void Load##Name##Resources()                                                                                \
    {                                                                                                                  \
        object.Load();                                                                                                 \
    }                                                                                                                  \
    inline void Delete##Name##Resources()                                                                              \
    {                                                                                                                  \
        object.Delete();                                                                                               \
    }                                                                                                                  \
    inline bool Name##Resources()                                                                                      \
    {                                                                                                                  \
        return object.IsLoaded();                                                                                      \
    }                                                                                                                  \
    __VA_ARGS__
#define ATLAS(global, ...) inline PCImage* global = nullptr;
#define PIECE(global, ...) inline PCImage* global = nullptr;
#define PICTURE(global, ...) inline PCImage* global = nullptr;
#define FONT(global, ...) inline ImageFont* global = nullptr;
#define SOUND(global, ...) inline SoundEffect* global = nullptr;
#include "shell/resources/Groups.inc"
#undef GROUP
#undef ATLAS
#undef PIECE
#undef PICTURE
#undef FONT
#undef SOUND

std::span<ResourceGroup* const> AllResourceGroups();

// Drops one reference of every group.
void DeleteAllResources();

/*
 * Defines the groups by expanding Groups.inc twice: first into a resource list and a ResourceGroup
 * for each GROUP, then into a table of their addresses.
 */
#include "shell/Resources.h"

#define GROUP(Name, object, ...)                                                                                       \
    constexpr Resource k##Name##List[] = {__VA_ARGS__};                                                                \
    constinit ResourceGroup object{#Name, k##Name##List};
// Each entry macro brings its own trailing comma, so the list in Groups.inc is written without
// any.
#define ATLAS(pointer, ...) AtlasResource{.global = &pointer, __VA_ARGS__},
#define PIECE(pointer, ...) PieceResource{.global = &pointer, .globalName = #pointer, __VA_ARGS__},
#define PICTURE(pointer, path) PictureResource{.global = &pointer, .file = path},
#define FONT(pointer, ...) FontResource{.global = &pointer, __VA_ARGS__},
#define SOUND(pointer, ...) SoundResource{.global = &pointer, .globalName = #pointer, __VA_ARGS__},
#include "shell/resources/Groups.inc"
#undef GROUP

std::span<ResourceGroup* const> AllResourceGroups()
{
    // This GROUP ignores its entries, so only the group's address remains.
    static constexpr ResourceGroup* kGroups[] = {
#define GROUP(Name, object, ...) &object,
#include "shell/resources/Groups.inc"
    };
    return kGroups;
}

void DeleteAllResources()
{
    for (ResourceGroup* group : AllResourceGroups())
        group->Delete();
}

/*
 * Checks that resource groups fill their global pointers on load and null them on release, and
 * that users are counted so that a group stays until its last user lets go. The launch already
 * holds two groups, which matters to any test that expects a group to be empty.
 */
#include "shell/Resources.h"
#include "shell/ShellTest.h"

#include <algorithm>

namespace {

using Resources = ShellTest;

std::size_t LoadedObjects(const ResourceGroup& group)
{
    return std::ranges::count_if(group.Resources(), [](const Resource& resource) {
        return std::visit([](const auto& entry) { return *entry.global != nullptr; }, resource);
    });
}

// The sanitizers make this a leak test as well.
TEST_F(Resources, EveryGroupFillsItsGlobalsAndEmptiesThem)
{
    EXPECT_EQ(sPermanentResources.Count(), 1);
    EXPECT_EQ(sGameResources.Count(), 1);
    // The holds from the launch must go first. Otherwise those groups would still be loaded after
    // the inner block, and their globals would not be null.
    DeleteAllResources();
    EXPECT_THAT(mEngine.mAudio.mPreloaded, testing::IsEmpty());

    for (ResourceGroup* group : AllResourceGroups()) {
        SCOPED_TRACE(group->Name());
        {
            const ResourceHold hold(*group);
            EXPECT_EQ(LoadedObjects(*group), group->Resources().size());
        }
        EXPECT_EQ(LoadedObjects(*group), 0u);
    }
}

TEST_F(Resources, OverlappingUsersShareOneCopy)
{
    DeleteGameMapResources(); // without a load, this must not leave a debt
    LoadGameMapResources();
    const PCImage* first = GAMEMAP;
    ASSERT_TRUE(first);
    LoadGameMapResources();
    DeleteGameMapResources();
    EXPECT_TRUE(GameMapResources());
    EXPECT_EQ(GAMEMAP, first);
    DeleteGameMapResources();
    EXPECT_FALSE(GameMapResources());
    EXPECT_EQ(GAMEMAP, nullptr);
}

TEST_F(Resources, SoundsPlayTheirOwnFileAtTheirOwnVolume)
{
    Board::SetSoundVolume(1);
    // The general volume and the volume passed here are both 1, so the 0.4 comes from the sound's
    // own entry.
    Board::PlaySound(SOUND_MOUSE_CLICK, 1, 0, 1);
    EXPECT_EQ(mEngine.mAudio.mPlayed.back().path, "soundfx/mouse_click.ogg");
    EXPECT_FLOAT_EQ(mEngine.mAudio.mPlayed.back().volume, 0.4f);
}

} // namespace

// What the game holds over a long play: each visit to a screen must let go of all that the visit took.
#include "level/GameBoard.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <gmock/gmock.h>

namespace {

struct Held {
    int textures = 0; // render targets included
    std::size_t sounds = 0;
    bool operator==(const Held&) const = default;
};

void PrintTo(const Held& held, std::ostream* out)
{
    *out << held.textures << " textures, " << held.sounds << " sounds";
}

// Every level once, each followed by the map, as a player goes through them; what is held on the map after each.
std::vector<Held> EveryLevelAndTheMap(GameDriver& game)
{
    std::vector<Held> held;
    for (int level = 1; level <= kLevelCount; ++level) {
        StageLevel(level);
        game.Frames(8 * GameDriver::kFramesPerSecond);
        game.Draw();
        gGameApp->MainMenuToMap();
        game.Frames(2);
        game.Draw();
        held.push_back({game.mRenderer.LiveTextures(), game.mAudio.mPreloaded.size()});
    }
    return held;
}

// A texture, a kept picture or a sound that one visit left behind would pile up, level after level.
TEST(LongPlay, ASecondRoundOfEveryLevelHoldsNoMoreThanTheFirst)
{
    GameDriver game({.drawEveryFrame = false});
    ASSERT_TRUE(game.Start());
    const std::vector<Held> first = EveryLevelAndTheMap(game);
    EXPECT_EQ(EveryLevelAndTheMap(game), first);
}

} // namespace

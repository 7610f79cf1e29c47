// ORMALIS_MONKEY_SEED and ORMALIS_MONKEY_FRAMES make another run, or a longer one. A hang meets CTest's timeout.
#include "support/Monkey.h"
#include "shell/GameApp.h"
#include "support/Staging.h"

#include <gtest/gtest.h>

namespace {

// A variable that is set but holds no number gives 0, not the usual value, because atoi reads such
// text as 0.
int Setting(const char* name, int usual)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

class MonkeyPlay : public testing::TestWithParam<size_t> {};

TEST_P(MonkeyPlay, NeverCrashesOrLosesTheJourney)
{
    // The stage's index fills the last two digits, so each stage plays differently: setting 1 and
    // stage 3 give seed 103. Dividing by 100 below prints 1 again, the value to set for a repeat,
    // which holds while there are at most 100 stages.
    const int seed = Setting("ORMALIS_MONKEY_SEED", 1) * 100 + int(GetParam());
    const Stage& stage = EveryStage()[GetParam()];
    std::printf("ORMALIS_MONKEY_SEED=%d\n", seed / 100);
    // Flushed before play begins, since a crash would lose a line still in the buffer.
    std::fflush(stdout);

    GameDriver game({.seed = seed});
    Monkey monkey(game, unsigned(seed));
    game.mPlayerName = monkey.OddName();
    ASSERT_TRUE(game.Start());
    const int level = LevelFor(stage, 1 + monkey.Below(kLevelCount));
    SavedGame journey = RichJourney(level, monkey.Below(kGameModeCount));
    game.mPlayerName.copy(journey.mPlayerName, SavedGame::kNameSize - 1);
    StageJourney(journey);
    gPlayerProfile.mShowTutorials = monkey.Below(3) == 0;
    stage.open(level);

    monkey.Play(Setting("ORMALIS_MONKEY_FRAMES", 4000));
    std::printf("frames played: %d\n", game.FrameCount());
    EXPECT_NE(Board::GetTopBoard(), nullptr);
    EXPECT_TRUE(!gPlayerProfile.mJourneyStarted || SavedGame::Load());
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyPlay, testing::Range(size_t{0}, EveryStage().size()),
                         [](const auto& stage) { return EveryStage()[stage.param].name; });

} // namespace

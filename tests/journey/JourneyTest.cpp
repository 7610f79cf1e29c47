// The whole game, with its shipped assets, by touches alone.
#include "level/SavedGame.h"
#include "screens/GameMap.h"
#include "screens/HighScores.h"
#include "shell/GameApp.h"
#include "support/autoplay/JourneyPlayer.h"

#include <gmock/gmock.h>

#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;

// The first half stops on the map when this level is next, so it plays 1 to 38 and the second half
// begins with 39.
constexpr int kRestartLevel = 39;

// Each once and in order: a level that was lost would be played again.
std::vector<int> LevelsFrom(int first, int last)
{
    std::vector<int> levels(last - first + 1);
    std::iota(levels.begin(), levels.end(), first);
    return levels;
}

// A frame is drawn now and then, so that every screen is seen without drawing hours of play.
bool PlayUntil(GameDriver& game, JourneyPlayer& player, const std::function<bool()>& done)
{
    return player.PlayUntil([&] {
        game.Draw();
        return done();
    });
}

void Report(const JourneyPlayer::Diary& diary, const GameDriver& game)
{
    // The minutes are game time, counted in frames, not the time that the test took.
    std::printf("%zu levels played, %d of them lost; %d purchases and %d sales; %d minutes\n",
                diary.levelsPlayed.size(), diary.levelsLost, diary.purchases, diary.sales,
                game.FrameCount() / (60 * GameDriver::kFramesPerSecond));
}

void PlayFirstHalf(const std::string& folder)
{
    GameDriver game({.dataFolder = folder, .drawEveryFrame = false});
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.mJava.Count("showTOSAndAgeDialog"), 1);
    JourneyPlayer player(game, GAME_MODE_NORMAL);
    const bool arrived = PlayUntil(game, player, [] {
        const GameMap* map = GameDriver::Top<GameMap>();
        return map && map->mLevel == kRestartLevel;
    });

    const JourneyPlayer::Diary& diary = player.GetDiary();
    Report(diary, game);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(diary.levelsLost, 0);
    EXPECT_EQ(diary.levelsPlayed, LevelsFrom(1, kRestartLevel - 1));
    // Apart from -1, which both halves show, the two lists together hold the stories 0 to 14 once
    // each.
    EXPECT_THAT(diary.stories, ElementsAre(-1, 0, 1, 2, 3, 4, 8, 9, 10, 11));
    EXPECT_THAT(diary.miniGamesWon, ElementsAre(5, 11, 21, 29, 32));
    EXPECT_GT(diary.purchases, 0);
}

void PlaySecondHalf(const std::string& folder)
{
    GameDriver game({.seed = 1, .dataFolder = folder, .drawEveryFrame = false});
    ASSERT_TRUE(game.Start());
    JourneyPlayer player(game, GAME_MODE_NORMAL);
    const JourneyPlayer::Diary& diary = player.GetDiary();
    const bool arrived = PlayUntil(game, player, [&] { return diary.sawWedding && GameDriver::Top<HighScores>(); });

    Report(diary, game);
    // The checks below use the high score screen without testing for null, so the test must stop
    // here if it was not reached.
    ASSERT_TRUE(arrived);
    // The second start finds the files of the first and must not ask for age or name again.
    EXPECT_EQ(game.mJava.Count("showTOSAndAgeDialog") + game.mJava.Count("showInputDialog"), 0);
    EXPECT_EQ(diary.levelsLost, 0);
    EXPECT_EQ(diary.levelsPlayed, LevelsFrom(kRestartLevel, kLevelCount));
    EXPECT_THAT(diary.stories, ElementsAre(-1, 5, 6, 7, 12, 13, 14));
    EXPECT_THAT(diary.miniGamesWon, ElementsAre(40, 43, 54, 67));

    const SavedGame journey = SavedGame::Load().value();
    EXPECT_EQ(journey.mLevel, kLevelCount + 1);
    // The total is the sum of the best results of the levels.
    EXPECT_EQ(journey.mScore, std::accumulate(journey.mLevelBest.begin(), journey.mLevelBest.end(), 0));
    const HiscoreEntry* entry = gGameApp->hiscorePost(GAME_MODE_NORMAL, GameDriver::Top<HighScores>()->mNewPlace);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->mName, "Robin");
    EXPECT_EQ(entry->mScore, journey.mScore);
    EXPECT_EQ(entry->mRanking, journey.mMedals);
}

TEST(Journey, LeadsFromTheFirstStartToTheWeddingAcrossARestart)
{
    // The first half runs in a process of its own, which is killed on the map: only the files carry the journey over.
    const TempFolder folder;
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    if (fork() == 0) {
        PlayFirstHalf(folder.Path());
        // _exit does not flush the streams, so the report would be lost. It also skips
        // destructors, so the child does not destroy its copy of the folder object.
        std::fflush(stdout);
        _exit(HasFailure());
    }
    // If fork fails there is no child to wait for, and -1 remains, which fails the check. A failed
    // expectation or a crash in the child also gives a status other than 0.
    int status = -1;
    wait(&status);
    ASSERT_EQ(status, 0);
    PlaySecondHalf(folder.Path());
}

} // namespace

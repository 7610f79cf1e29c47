// Lets the autoplayer play one shipped level over and over, and prints how it went. scripts/balance runs it for all.
//
//     balance LEVEL SEEDS [--first-seed N] [--plays]
//
// Seed N of level L plays on the random sequence 1000 L + N, so a run with other seeds measures other plays.
#include "framework/AppDelegate.h"
#include "framework/TickClock.h"
#include "level/SavedGame.h"
#include "shell/GameApp.h"
#include "support/autoplay/LevelPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// A play is stuck when it ended without a verdict, which is not the same as lost.
struct Play {
    bool won = false;
    bool stuck = false;
    int value = 0;
    int goal = 0;
    int ticks = 0;
    int sandRun = 0;
};

struct Column {
    int gameMode;
    PlayStyle style;
    float thinking = Hand::kPractisedThinking;
};
// The order here is the order of the columns in the printed row and of the column numbers in the
// list of plays.
constexpr std::array<Column, 6> kColumns{{
    {GAME_MODE_RELAXED, PlayStyle::Careful},
    {GAME_MODE_NORMAL, PlayStyle::Careful},
    {GAME_MODE_INTENSE, PlayStyle::Careful},
    {GAME_MODE_INTENSE, PlayStyle::Careless},
    {GAME_MODE_RELAXED, PlayStyle::Careful, Hand::kSlowThinking},
    {GAME_MODE_NORMAL, PlayStyle::Careful, Hand::kSlowThinking},
}};

// The player comes with empty hands: no tools, no amulets and nothing in the case.
Play PlayOnce(HeadlessEngine& engine, int level, Column column, int seed)
{
    SavedGame{.mLevel = level, .mGameMode = column.gameMode}.Save();
    gPlayerProfile.mHints.fill(9);
    // Seeding just before the board opens makes a play repeatable. Level 3 with seed 7 starts from
    // 3007, and as seeds stay below 1000, no two levels share a sequence.
    std::srand(1000 * level + seed);
    gGameApp->MapToBoard(false, 0, column.gameMode);
    // The cast to a reference throws if the top board is of another type, so a level that didn't
    // open can't be measured by mistake.
    const auto& board = dynamic_cast<const GameBoard&>(*Board::GetTopBoard());

    const bool ended = LevelPlayer(engine, board, column.style, column.thinking).PlayToVerdict();
    return {board.HasWon(), !ended, board.mValueSeen, board.mGoalValue, board.mTickCount, board.mTimeElapsed};
}

// Takes a copy, since sorting would otherwise upset the caller's order. There must be at least one
// play, which the check on SEEDS ensures.
void PrintSummary(std::vector<Play> plays)
{
    std::ranges::sort(plays, {}, &Play::ticks);
    // The median length over won and lost plays alike, in minutes. With an even number of plays it
    // is the upper of the middle two: of four, the third.
    const double minutes = plays[plays.size() / 2].ticks / (60.0 * TickClock::kTicksPerSecond);
    // The share of wins is rounded down, so 2 of 3 prints as 66.
    std::printf(" %3d %% %4.1f |",
                static_cast<int>(100 * std::ranges::count(plays, true, &Play::won) / std::ssize(plays)), minutes);
}

struct Options {
    int level = 0;
    int seeds = 0;
    int firstSeed = 0;
    bool listsPlays = false;
};

std::optional<Options> ParseOptions(int argc, char** argv)
{
    if (argc < 3)
        return std::nullopt;
    // A word that isn't a number becomes 0 here and is refused by the range check below. For
    // --first-seed, 0 is a valid value, so its argument must begin with a digit instead.
    Options options{.level = std::atoi(argv[1]), .seeds = std::atoi(argv[2])};
    for (int i = 3; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--plays")
            options.listsPlays = true;
        else if (word == "--first-seed" && i + 1 < argc && std::isdigit(static_cast<unsigned char>(*argv[i + 1])))
            options.firstSeed = std::atoi(argv[++i]);
        else
            return std::nullopt;
    }
    // The last seed may be 999: 10 seeds from 990 pass, 11 don't. Subtracting keeps the sum of two
    // large numbers from overflowing.
    const bool valid = options.level >= 1 && options.level <= kLevelCount && options.seeds >= 1 &&
                       options.firstSeed <= 1000 - options.seeds;
    return valid ? std::optional(options) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fputs("usage: balance LEVEL SEEDS [--first-seed N] [--plays]   (seeds N to N + SEEDS - 1, below 1000)\n",
                   stderr);
        return 2;
    }
    // The names are bound by position, so they must follow the order of the fields in Options.
    const auto [level, seeds, firstSeed, listsPlays] = *options;
    HeadlessEngine engine({.drawEveryFrame = false});
    engine.Launch<AppDelegate>();

    std::array<std::vector<Play>, kColumns.size()> plays;
    int stuck = 0;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            const Play play = plays[column].emplace_back(PlayOnce(engine, level, kColumns[column], seed));
            // A stuck play counts as one, over all columns together.
            stuck += play.stuck;
            if (listsPlays)
                std::printf("level %d column %zu seed %d won %d stuck %d value %d goal %d ticks %d sand %d\n", level,
                            column, seed, play.won, play.stuck, play.value, play.goal, play.ticks, play.sandRun);
        }
    }
    std::printf("| %2d |", level);
    for (const std::vector<Play>& column : plays)
        PrintSummary(column);
    std::printf(" %d |\n", stuck);
    // A run with stuck plays still prints its row but exits with 1, so a calling script can tell;
    // 2 means wrong arguments.
    return stuck == 0 ? 0 : 1;
}

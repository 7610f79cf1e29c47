// GameApp's high-score tables.

#include "platform/Utilities.h"
#include "shell/GameApp.h"

#include <algorithm>

namespace {

// Each place draws its score and level from a band of its own, so the table comes out in order.
HiscoreEntry DefaultEntry(int place)
{
    constexpr int kScoreBand = 50000;
    constexpr int kLevelBand = 7;
    constexpr int kTopLevel = 73;
    constexpr int kSeniorLevel = 20;

    HiscoreEntry entry{.mName = "Brindel"};
    // Taking off at most 50000 from a multiple of 50001 leaves even the last place above zero, and
    // each place above the next.
    entry.mScore = (kScoreBand + 1) * (kHiscorePlaces - place) - Rand(kScoreBand);
    entry.mLevel = kTopLevel - kLevelBand * place - Rand(kLevelBand);
    const int rank = entry.mLevel >= kSeniorLevel ? 3 : 2;
    entry.mRanking = rank + Rand(rank) - place;
    return entry;
}

} // namespace

// Refills one mode's table with default entries, or every table when given kAllHiscoreTables.
void GameApp::clearHiscores(int table)
{
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        if (table != mode && table != kAllHiscoreTables)
            continue;
        for (int place = 0; place < kHiscorePlaces; ++place)
            mHiscores[mode][place] = DefaultEntry(place);
    }
}

// Gives null for a place outside the table; the table index itself is not checked.
HiscoreEntry* GameApp::hiscorePost(int table, int place)
{
    return place >= 0 && place < kHiscorePlaces ? &mHiscores[table][place] : nullptr;
}

// Returns the place taken, or -1 when every entry is higher. A tie goes above the older entry: 200
// put into 300, 200, 100 lands at place 1.
int GameApp::pokeHiscore(int table, int score, int ranking, int level)
{
    HiscoreTable& entries = mHiscores[table];
    const auto place = std::ranges::find_if(entries, [&](const HiscoreEntry& entry) { return entry.mScore <= score; });
    if (place == entries.end())
        return -1;

    // Shifts from the back so that no entry is overwritten before it has moved; the last one drops
    // out.
    std::move_backward(place, entries.end() - 1, entries.end());
    *place = {.mRanking = ranking, .mLevel = level, .mScore = score};
    CopyText(place->mName, gPlayerProfile.mName);
    return static_cast<int>(place - entries.begin());
}

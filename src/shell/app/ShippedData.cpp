// GameApp's level records and tutorial texts.

#include "framework/Board.h"
#include "framework/GameFile.h"
#include "shell/GameApp.h"
#include "shell/TextLine.h"

namespace {

constexpr std::size_t kMaxTutorialTextLength = 511;

// The position is the tutorial step and the value its level: steps 0 to 7 belong to level 1, step
// 12 to 401.
constexpr std::array<int, GameApp::kTutorialStepCount> kTutorialLevels{
    1,   1,   1, 1, 1,   1,   1,    1,    2,    2,    3, 4,    401,  5,    301,  302,
    501, 502, 6, 7, 801, 802, 1001, 1101, 1901, 2001, 6, 2100, 2200, 2300, 2400, 2500};

// A level that is listed more than once has several tips to choose from.
constexpr std::array<int, GameApp::kTipCount> kTipLevels{2,  7,  10, 12, 15, 18, 22, 25, 25, 25, 28,
                                                         34, 36, 38, 41, 43, 46, 48, 52, 54, 59, 62,
                                                         64, 69, 70, 71, 71, 72, 73, 74, 75, 76};

struct TutorialPointer {
    int step;
    int x;
    int y;
};
// Steps missing from this table keep whatever pointer they had.
constexpr TutorialPointer kTutorialPointers[] = {
    {5, 388, 260},  {6, 74, 190},   {7, 567, 90},   {8, 63, 316},   {9, 280, 350},
    {10, 338, 305}, {11, 399, 258}, {13, 393, 243}, {15, 629, 410}, {16, 149, 419},
    {19, 404, 160}, {22, 215, 429}, {26, 64, 280},  {27, 374, 566}, {31, 74, 190},
};

// The caller owns the file, and a null result means it could not be opened.
std::unique_ptr<GameFile> OpenShipped(const char* name)
{
    return OpenForReading(std::string(Board::GetResourceFolder()) + name);
}

} // namespace

void GameApp::LoadLevelData()
{
    const auto file = OpenShipped("data/levels.dat");
    if (!file)
        return;
    // The records follow one another in the file, so they must be loaded in index order.
    for (int index = 0; index < kLevelCount; ++index) {
        mLevelRecords[index].load(file.get());
        // Zero counts as no best value yet. loadProfiles must run before this, because it
        // overwrites mBestValue and would put saved zeros back over the defaults.
        if (mBestValue[index] == 0)
            mBestValue[index] = mLevelRecords[index].mDefaultBest;
    }
}

void GameApp::LoadTutorial()
{
    if (const auto file = OpenShipped("data/tutorial.dat")) {
        for (std::string& text : mTutorialText)
            text = ReadTextLine(file.get(), kMaxTutorialTextLength, EmptyLine::SkipOne);
    }

    // Set even when the text file is missing.
    mTutorialLevel = kTutorialLevels;
    mTipLevel = kTipLevels;
    for (const TutorialPointer& pointer : kTutorialPointers)
        mTutorialPointer[pointer.step] = {pointer.x, pointer.y};
}

// The six jewels that appear on the bride.
#include "screens/Story.h"

#include "framework/PCImage.h"
#include "level/Difficulty.h"
#include "level/PowerUp.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/common/Sparkle.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

using Phase = Story::WeddingJewelry::Phase;

constexpr int kFirstWeddingLevel = 71;
constexpr std::array<float, Story::kWeddingJewelryCount> mWeddingJewelrySparklesX{387, 480, 442, 446, 445, 415};
constexpr std::array<float, Story::kWeddingJewelryCount> mWeddingJewelrySparklesY{238, 82, 145, 118, 58, 218};

void Reveal(Story::WeddingJewelry& jewelry, float step)
{
    if (jewelry.mPhase == Phase::Waiting) {
        jewelry.mDelay -= step;
        if (jewelry.mDelay > 1)
            return;
        jewelry.mPhase = Phase::Appearing;
        Board::PlaySound(SOUND_ORMALIS_INCREASE);
    }
    if (jewelry.mPhase == Phase::Appearing) {
        jewelry.mSpeed += jewelry.mSpeed * 0.01f * step;
        jewelry.mAlpha = std::min(jewelry.mAlpha + jewelry.mSpeed * step, 255.0f);
        if (jewelry.mAlpha == 255)
            jewelry.mPhase = Phase::Shown;
    }
}

} // namespace

void Story::LoadJewelryPictures()
{
    for (int i = 0; i < kWeddingJewelryCount; ++i) {
        const int level = kFirstWeddingLevel + i;
        if (mBestValues[level - 1] < GoalMark(mApp->mLevelRecords[level - 1].mGoal, level, mGameMode))
            continue;
        const std::string file = FormatString("jewelrykzt%d%02d.png", Profile().mSaveSlot, level);
        auto picture = std::make_unique<PCImage>(FOLDER_DATA, file.c_str(), 0u, false);
        if (picture->IsValid())
            mJewelries[i].mPicture = std::move(picture);
    }
}

// They come one after another. One with a picture waits until that has flown to its place.
void Story::CreateJewelries()
{
    int time = 0;
    for (int i = 0; i < kWeddingJewelryCount; ++i) {
        WeddingJewelry& jewelry = mJewelries[i];
        jewelry.mPhase = Phase::Waiting;
        if (jewelry.mPicture) {
            jewelry.mPowerUp = std::make_unique<PowerUp>(nullptr, POWERUP_STORY_JEWELRY, 0, 0, &mGoldDustAnimation,
                                                         &mParticles, i + 1, jewelry.mPicture.get(), time);
            time += 230 + Rand(40);
            jewelry.mDelay = time + 340;
        } else {
            time += 100;
            jewelry.mDelay = time + 100;
        }
    }
}

void Story::UpdateJewelries(float step)
{
    for (WeddingJewelry& jewelry : mJewelries) {
        if (jewelry.mPowerUp && jewelry.mPowerUp->mActive)
            jewelry.mPowerUp->UpdateF(step);
        Reveal(jewelry, step);
    }
}

void Story::UISparklesUpdate()
{
    if (mTick % 20 != 0 || !OneIn(2))
        return;
    const int i = Rand(kWeddingJewelryCount);
    if (mJewelries[i].mPhase == Phase::Shown)
        AddSparkle(mParticles, {mWeddingJewelrySparklesX[i], mWeddingJewelrySparklesY[i]}, 5 + Rand(2));
}

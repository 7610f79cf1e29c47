/*
 * Sends out star bursts for an egg that opens and a slot that is filled, and launches the coins
 * that a found target pays. The routines work out only places and amounts, and leave the motion to
 * BurstStars and LaunchCoin. They are called while a piece is picked up or dropped and while a
 * found target swells.
 */
#include "screens/HiddenJewels.h"

#include "grid/Grid.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"

void HiddenJewels::BurstEgg(const Grid& egg)
{
    constexpr StarBurst kBurst{.count = 50,
                               .inset = 1,
                               .speed = 1.5f,
                               .speedSpread = 0.2f,
                               .endSpeed = 0.2f,
                               .fadeSpeed = 8,
                               .pause = 0,
                               .pauseSpread = 5};
    BurstStars(kBurst, egg.mX + egg.mWidth / 2, egg.mY + egg.mHeight / 2, egg.mWidth, egg.mHeight);
}

void HiddenJewels::BurstSlot(int slot)
{
    constexpr StarBurst kBurst{.count = 100,
                               .inset = 0.5f,
                               .speed = 0.3f,
                               .speedSpread = 1 / 1.2f,
                               .endSpeed = 0.1f,
                               .fadeSpeed = 2.5f,
                               .pause = 5,
                               .pauseSpread = 15};
    // The box's x and y are the middle of the slot, so no half size is added as it is for the
    // egg's corner.
    const BRRect& box = mTargets[slot].mBox;
    BurstStars(kBurst, box.x, box.y, mTargetGrids[slot]->mWidth, mTargetGrids[slot]->mHeight);
}

void HiddenJewels::PayForTarget(const HiddenTarget& target)
{
    constexpr int kCoinsPerStage = 20;
    constexpr Vector2 kCounter{45, 363};

    const bool leftFirst = OneIn(2);
    const Vector2 start{target.mBox.x - 20.0f, target.mBox.y - 30.0f};
    // The flight crosses the screen: with leftFirst it goes by way of x 100 and up, then 700 and
    // up, and otherwise the reverse.
    const Vector2 via1{Rand(100.0f) + (leftFirst ? 100 : 700), Rand(50.0f) + 50};
    const Vector2 via2{Rand(100.0f) + (leftFirst ? 700 : 100), Rand(100.0f) + 200};
    LaunchCoin(kCoinsPerStage * mStage, start, via1, via2, kCounter);
}

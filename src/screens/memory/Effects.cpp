/*
 * Starts the effects of a collected pair: a coin launched from each egg towards the counter, and a
 * burst of stars where the jewel will stand.
 */
#include "screens/JewelMemory.h"

#include "framework/PCImage.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "shell/Resources.h"

#include <utility>

void JewelMemory::PayForEgg(const MemoryEgg& egg)
{
    constexpr int kCoinsPerDesign = 10;
    constexpr Vector2 kCounter{715, 520};

    // One bend lies at x 50 to 150 and y 150 to 450, the other at x 150 to 450 and y 50 to 150;
    // swapping them half the time varies the path.
    Vector2 via1{50 + Rand(100.0f), 150 + Rand(300.0f)};
    Vector2 via2{150 + Rand(300.0f), 50 + Rand(100.0f)};
    if (OneIn(2))
        std::swap(via1, via2);
    const Vector2 start{static_cast<float>(egg.CentreX()), static_cast<float>(egg.CentreY())};
    // The third design passes 30 for each egg, so 60 for a pair.
    LaunchCoin(kCoinsPerDesign * mDesign, start, via1, via2, kCounter);
}

void JewelMemory::BurstPlace(const FoundPair& place)
{
    constexpr StarBurst kBurst{.count = 100,
                               .inset = 0.5f,
                               .speed = 0.5f,
                               .speedSpread = 0.5f,
                               .endSpeed = 0.125f,
                               .fadeSpeed = 2.5f,
                               .pause = 20,
                               .pauseSpread = 20};
    BurstStars(kBurst, place.mX, place.mY, IMAGE_DIAMOND_CROWN_JEWELS->GetCelWidth(0),
               IMAGE_DIAMOND_CROWN_JEWELS->GetCelHeight(0));
}

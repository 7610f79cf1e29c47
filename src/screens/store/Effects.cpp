// A bought amulet or tool scroll flies from the shelf to the panel.
#include "screens/JewelStore.h"

#include "grid/Grid.h"
#include "platform/Chance.h"
#include "platform/Utilities.h"
#include "screens/store/StoreLayout.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

namespace {

// One flight's pictures and its landing point on the panel. panelPoint is stored without the panel
// offset, which Launch adds.
struct Flight {
    PCImage* sprite;
    PCImage* smoke;
    int smokePerStep;
    Vector2 panelPoint;
};

// Works from the slot's rectangle and picture offset alone, so it still gives the right corner
// after EmptySlot has cut the slot's link to its item.
Vector2 PictureCorner(const JewelCaseSlot& slot, int left, int up)
{
    return {static_cast<float>(slot.mRect.x + slot.mOffsetX - left),
            static_cast<float>(slot.mRect.y + slot.mOffsetY - up)};
}

void Launch(ParticleManager& particles, const Flight& flight, const BRAnimation& sparkles, Vector2 start, Vector2 via1,
            Vector2 via2)
{
    // The thief amulet's {722, 278} becomes (712, 283) with the offsets of -10 and 5.
    const Vector2 end{flight.panelPoint.x + mStatusPanelOffsetX, flight.panelPoint.y + mStatusPanelOffsetY};
    particles.spawn<BCParticles>(start.x, start.y, CurveThrough(start, via1, via2, end), flight.sprite, flight.smoke,
                                 &sparkles, flight.smokePerStep, 1, true, nullptr, true);
    Board::PlaySound(SOUND_STORE_BUY_AMULETE_AND_SCROLLS);
}

} // namespace

void JewelStore::InitSparkleAnimations()
{
    BuildCelAnimation(mSparkleAnimations[ENEMY_THIEF], IMAGE_THIEF_PARTICLE, 3, Playback::Looped);
    BuildCelAnimation(mSparkleAnimations[ENEMY_WITCH], IMAGE_WITCH_PARTICLE, 3, Playback::Looped);
    BuildCelAnimation(mSparkleAnimations[ENEMY_DRAGON], IMAGE_DRAGON_PARTICLE, 3, Playback::Looped);
}

// The item comes as an index from 0, because Buy has already emptied the slot and ItemIn(slot)
// would give null here.
void JewelStore::BoughtAmuletEffect(int slot, int item)
{
    const std::array<Flight, kEnemyKindCount> flights{{
        {IMAGE_AMULET_THIEF, IMAGE_THIEF_PARTICLE_SMOKE, 2, {722, 278}},
        {IMAGE_AMULET_WITCH, IMAGE_WITCH_PARTICLE_SMOKE, 3, {750, 291}},
        {IMAGE_AMULET_DRAGON, IMAGE_DRAGON_PARTICLE_SMOKE, 2, {717, 311}},
    }};
    // The table's rows and mSparkleAnimations share this index, so both must stay in the order
    // thief, witch, dragon.
    const int kind = mItems[item]->mAmulet - AMULET_THIEF;
    Launch(mParticles, flights[kind], mSparkleAnimations[kind], PictureCorner(mSlots[slot], 18, 22), {700, 0},
           {0, 600});
}

void JewelStore::BoughtScrollEffect(int slot, int item)
{
    const std::array<Flight, kToolCount> flights{{
        {IMAGE_SCROLL_POLISHER_SMALL, IMAGE_WITCH_PARTICLE_SMOKE, 3, {738, 238}},
        {IMAGE_SCROLL_CARVER_SMALL, IMAGE_WITCH_PARTICLE_SMOKE, 3, {745, 187}},
        {IMAGE_SCROLL_FILLER_SMALL, IMAGE_WITCH_PARTICLE_SMOKE, 3, {749, 139}},
    }};
    const Vector2 start = PictureCorner(mSlots[slot], 13, 17);
    // Spreads the two points between start and panel evenly. From x = 145 a third is 200, so they
    // stand at x = 345 and 545.
    const float third = (745 - start.x) / 3;
    // The coin toss picks the heights of both points together: 100 then 300, or 400 then 250.
    const bool highRoad = OneIn(2);
    // ToolOf is read without a check, so the item must be a tool scroll. Buy sees to that before
    // it calls.
    Launch(mParticles, flights[*ToolOf(*mItems[item])], mSparkleAnimations[ENEMY_WITCH], start,
           {start.x + third, highRoad ? 100.0f : 400.0f}, {start.x + 2 * third, highRoad ? 300.0f : 250.0f});
}

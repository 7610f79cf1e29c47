// Things that fly across the board to where they count. They are only for show: the rules keep their own countdowns.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "level/Layout.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

namespace {

// Both images are held as pointers to the image variables, not as the images themselves. The table
// can therefore be constexpr, and an image is looked up when its amulet starts to fly.
struct AmuletLook {
    PCImage* const* image;
    PCImage* const* smoke;
    Vector2 home;
};
// Indexed by a kind that counts from 0. Grid::mAmulet counts from 1, so FlyAmuletHome() takes 1
// off before it looks here.
constexpr std::array<AmuletLook, kEnemyKindCount> kAmuletLooks{{
    {&IMAGE_AMULET_THIEF, &IMAGE_THIEF_PARTICLE_SMOKE, {358, 557}},
    {&IMAGE_AMULET_WITCH, &IMAGE_WITCH_PARTICLE_SMOKE, {389, 554}},
    {&IMAGE_AMULET_DRAGON, &IMAGE_DRAGON_PARTICLE_SMOKE, {425, 553}},
}};

// By MagicTool less 1.
constexpr std::array kToolScrolls{&IMAGE_SCROLL_POLISHER_SMALL, &IMAGE_SCROLL_CARVER_SMALL, &IMAGE_SCROLL_FILLER_SMALL};

constexpr Vector2 kHourglass{42, 380};
constexpr Vector2 kBonusMeter{42, 433};
constexpr Vector2 kValueDisplay{286, 115};
constexpr Vector2 kPurse{740, 40};

// A piece's mX and mY are its top left corner, so a flight starts exactly where the piece was
// drawn.
Vector2 CornerOf(const Grid& piece)
{
    return {static_cast<float>(piece.mX), static_cast<float>(piece.mY)};
}

// Picks a random point in a rectangle: Somewhere(50, 150, 100, 300) gives an x from 50 to 150 and
// a y from 150 to 450.
Vector2 Somewhere(float left, float top, float width, float height)
{
    return {left + Rand(width), top + Rand(height)};
}

// A loop through the top of the screen, which starts towards the farther side.
CubicBezierCurve HighLoop(Vector2 from, bool startsLeft, Vector2 to)
{
    // A flight that starts at x = 100 is first drawn towards (800, 150), then back towards (0, 0),
    // and ends at its target.
    return startsLeft ? CurveThrough(from, {800, 150}, {0, 0}, to) : CurveThrough(from, {0, 150}, {800, 0}, to);
}

// The scroll and amulet flights all end up here. They share these particle settings and differ in
// layer, path and images.
void FlyMagic(ParticleManager& layer, Vector2 from, const CubicBezierCurve& curve, PCImage* sprite, PCImage* smoke,
              const BRAnimation& sparkle)
{
    layer.append<BCParticles>(from.x, from.y, curve, sprite, smoke, &sparkle, 4, 1, true, nullptr, true);
}

// Turns the wanted middle of the dust into the corner that the particle is placed by. The halves
// are whole numbers: a cel 25 wide moves 12 to the left.
Vector2 DustCorner(int x, int y)
{
    return {static_cast<float>(x - IMAGE_PARTICLE_GOLDGLITTER_LARGE->GetCelWidth() / 2),
            static_cast<float>(y - IMAGE_PARTICLE_GOLDGLITTER_LARGE->GetCelHeight() / 2)};
}

} // namespace

// The tool has to be a scroll tool, counted from 1, since tool - 1 indexes both the landings and
// the images.
void GameBoard::FlyToolScroll(const Grid& scroll, int tool)
{
    const Vector2 from = CornerOf(scroll);
    const Vector2 to = kToolLandings[tool - 1];
    // The filler's scroll swings out to the left and comes back over the right; the other tools'
    // scrolls do the reverse.
    const CubicBezierCurve curve = tool == TOOL_FILLER ? CurveThrough(from, {0, 450}, {700, 100}, to)
                                                       : CurveThrough(from, {800, 450}, {100, 100}, to);
    FlyMagic(mParticles3, from, curve, *kToolScrolls[tool - 1], IMAGE_WITCH_PARTICLE_SMOKE, mWitchAnim);
}

// Takes the same path as a polisher's or carver's scroll, but ends at the hourglass. The caller
// picks the layer.
void GameBoard::FlyTimeScroll(const Grid& scroll, ParticleManager& layer)
{
    const Vector2 from = CornerOf(scroll);
    FlyMagic(layer, from, CurveThrough(from, {800, 450}, {100, 100}, kHourglass), IMAGE_SCROLL_HOURGLAS_SMALL,
             IMAGE_WITCH_PARTICLE_SMOKE, mWitchAnim);
}

void GameBoard::FlyWitchScroll(Vector2 from)
{
    // The side of the loop follows the enemy's position, not the starting point. With the enemy at
    // x = 200 the scroll sets off to the right.
    FlyMagic(mParticles2, from, HighLoop(from, mEnemy.mX < 300, kToolLandings[TOOL_FILLER - 1]),
             IMAGE_SCROLL_FILLER_SMALL, IMAGE_WITCH_PARTICLE_SMOKE, mWitchAnim);
}

void GameBoard::FlyAmuletHome(const Grid& amulet)
{
    // mAmulet has to lie between 1 and kEnemyKindCount here, as one less is the index into
    // kAmuletLooks.
    const int kind = amulet.mAmulet - 1;
    const AmuletLook& look = kAmuletLooks[kind];
    const Vector2 from = CornerOf(amulet);
    FlyMagic(mParticles3, from, HighLoop(from, from.x < 300, look.home), *look.image, *look.smoke, SparkleOf(kind));
}

// The way back out of a slot: kind counts from 0 here and indexes the slots and the looks alike.
void GameBoard::FlyAmuletAtEnemy(int kind)
{
    PCImage* image = *kAmuletLooks[kind].image;
    const BRRect& place = mAmuletSlots[kind].mRect;
    const Vector2 from{static_cast<float>(place.x), static_cast<float>(place.y)};
    // Half the image is taken off, so that the middle of the amulet and not its corner meets the
    // middle of the enemy.
    const Vector2 to{mEnemy.Centre().x - image->GetWidth() / 2, mEnemy.Centre().y - image->GetHeight() / 2};
    // Both bends lie on the side away from the enemy, which gives the amulet a wide swing. An
    // enemy at x = 200 puts them at x = 800.
    const float farSide = mEnemy.mX < 400 ? 800 : 0;
    FlyMagic(mParticles2, from, CurveThrough(from, {farSide, 400}, {farSide, 0}, to), image, *kAmuletLooks[kind].smoke,
             SparkleOf(kind));
}

void GameBoard::FlyCoin(ParticleManager& layer, float x, float y, int sparkles)
{
    // The first bend lies at the left of the screen and the second near the top. Both are random,
    // so coins that start together spread out on their way to the purse.
    const Vector2 via1 = Somewhere(50, 150, 100, 300);
    const Vector2 via2 = Somewhere(150, 50, 300, 100);
    const CubicBezierCurve curve = CurveThrough({x, y}, via1, via2, kPurse);
    layer.append<BCParticles>(x, y, curve, IMAGE_COIN_SMALL, IMAGE_PARTICLE_STARS, &mThiefAnim, 4, sparkles, false,
                              nullptr, false);
}

void GameBoard::FlyDustToMeter(int x, int y, int density, float speed)
{
    const Vector2 from = DustCorner(x, y);
    // Half of the tails go over the top and half come in from below. Both bends must come from the
    // same choice, or the path would cross the screen between them.
    const bool overTheTop = OneIn(2);
    const Vector2 via1 = overTheTop ? Somewhere(150, 50, 200, 150) : Somewhere(200, 450, 150, 150);
    const Vector2 via2 = overTheTop ? Somewhere(30, 150, 150, 200) : Somewhere(30, 400, 150, 100);
    const CubicBezierCurve curve = CurveThrough(from, via1, via2, kBonusMeter);
    FlyDust(from, curve, density, speed);
}

void GameBoard::FlyDustToValue(int density)
{
    const Vector2 from = DustCorner(68, 313);
    const Vector2 high = Somewhere(0, 0, 50, 50);
    const Vector2 low = Somewhere(150, 150, 100, 100);
    // The same two bends in either order give two different paths from a fixed start.
    FlyDust(from,
            OneIn(2) ? CurveThrough(from, high, low, kValueDisplay) : CurveThrough(from, low, high, kValueDisplay),
            density, 0.02f);
}

void GameBoard::FlyDust(Vector2 from, const CubicBezierCurve& curve, int density, float speed)
{
    // The product is formed before the division to keep the extra fifth in whole numbers: a
    // density of 5 passes 6 and 10 passes 12, while 4 still passes 4. append() returns the new
    // particle, so its speed and colour can be set afterwards.
    auto& dust = mParticles2.append<BCParticles>(from.x, from.y, curve, IMAGE_PARTICLE_GOLDGLITTER_LARGE,
                                                 IMAGE_PARTICLE_GOLDGLITTER, &mGoldDustAnim, density, density * 6 / 5,
                                                 true, nullptr, false);
    dust.setSpeed(speed);
    dust.setColor(221, 59, 223);
}

// The particle effects that mark an event.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSplinterCelsPerColor = 4;

// Half a size in whole units: the bursts measure their reach so.
float HalfOf(int size)
{
    return static_cast<float>(size / 2);
}

// Flies outwards, and slows down as it fades.
MovingFadingParticle& Fling(ParticleManager& layer, PCImage* image, int cel, Vector2 at, Direction way, float speed)
{
    // The particle starts at about the given speed and ends at a fifth of its direction, whatever
    // the speed was. It therefore slows down only if speed is above 0.2; the lowest that is passed
    // in here is a third. The layer keeps the particle, and the caller sets fading and pause
    // through the reference.
    auto& particle = layer.spawn<MovingFadingParticle>(at.x, at.y, image, cel);
    particle.setSrcVector({way.c * speed + Rand(way.c / 5), way.s * speed + Rand(way.s / 5)});
    particle.setDstVector(way.c / 5, way.s / 5);
    return particle;
}

void Flash(FadingParticle& lightning, float speed, bool additive)
{
    lightning.setFadeInAndOut(true);
    lightning.setSpeed(speed);
    lightning.setAdditive(additive);
}

// Flames start in a ring around the jewelry, however small that is.
float FlameRing(int side)
{
    // A side of 400 gives 6.5 * 20 - 10 = 120, plus up to 20. A side of 100 gives 55 to 75, which
    // is under 80 and is replaced by 70 to 90.
    const float radius = Rand(20.f) + 6.5f * std::sqrt(static_cast<float>(side)) - 10;
    return radius < 80 ? 70 + Rand(20.f) : radius;
}

} // namespace

void GameBoard::AddSmokePuffEffect(int x, int y, int width, int height)
{
    const Point centre = CentreOf({x, y, width, height});
    for (int i = 0; i < 40; ++i) {
        const auto [c, s] = RandomDirection();
        PCImage* image = Either(IMAGE_PARTICLE_SMOKE_PUFF, IMAGE_PARTICLE_SMOKE_PUFF_2);
        // Half the image is taken off because a particle is placed by its corner. The puffs start
        // on an oval between a quarter and half of the size away from the centre: 25 to 50 for a
        // width of 100.
        const float left = centre.x - image->GetWidth() / 2 + c * width * (Rand(0.25f) + 0.25f);
        const float top = centre.y - image->GetHeight() / 2 + s * height * (Rand(0.25f) + 0.25f);
        auto& puff = mParticles.spawn<MovingFadingParticle>(left, top, image, 0);
        // Both vectors point against the direction of the start, so the smoke drifts inwards, at
        // first by two thirds and in the end by a quarter.
        puff.setSrcVector(c / -1.5f, s / -1.5f);
        puff.setDstVector(c * -0.25f, s * -0.25f);
        Flash(puff, 4 + Rand(1.f), true);
    }
}

void GameBoard::AddSplinters(const BRRect& cellBox, int color)
{
    const Point centre = CentreOf(cellBox);
    // Each color has four cels in a row, counted from GEM_GOLD: a color two above it uses cels 8
    // to 11. Anything below GEM_GOLD is raised to the first group, as the cel would be negative
    // otherwise.
    const int firstCel = std::max(color - GEM_GOLD, 0) * kSplinterCelsPerColor;
    for (int i = 0; i < 50; ++i) {
        const Direction way = RandomDirection();
        const int cel = firstCel + Rand(kSplinterCelsPerColor);
        auto& splinter =
            Fling(mParticles, IMAGE_PARTICLE_SPLITTER, cel,
                  {centre.x + way.c * Rand(HalfOf(cellBox.width)), centre.y + way.s * Rand(HalfOf(cellBox.height))},
                  way, 0.5f);
        splinter.setSpeed(6);
        // Uneven pauses keep the splinters from all setting off at once.
        splinter.setPause(Rand(3.f));
        splinter.setAdditive(OneIn(10));
    }
}

void GameBoard::AddEggStars(const Grid& piece)
{
    PCImage* image = IMAGE_PARTICLE_STARS;
    const Point centre = CentreOf(BoxOf(piece));
    for (int i = 0; i < 50; ++i) {
        const Direction way = RandomDirection();
        const int cel = RandomCel(image);
        // A star starts up to half the piece's size from the centre and flies on in that same
        // direction, so the burst opens outwards from the egg.
        auto& star = Fling(mParticles, image, cel,
                           {centre.x - image->GetCelWidth() + way.c * Rand(HalfOf(piece.mWidth)),
                            centre.y - image->GetCelHeight() + way.s * Rand(HalfOf(piece.mHeight))},
                           way, 1.5f);
        star.setSpeed(8);
        star.setPause(Rand(5.f));
        star.setAdditive(true);
    }
}

void GameBoard::AddBursterLightning()
{
    Flash(mParticles.append<FadingParticle>(1, 40, IMAGE_GEM_DROP_LIGHTNING, 0), 1, true);
    // The angle is drawn once for both passes, so that the additive copy lies exactly over the
    // plain one. The bolts share the point (71, 110) with kMouth in the burster's code, and must
    // move along with it.
    const float angle = Rand(360.f);
    for (const bool additive : {false, true})
        Flash(mParticles.append<RMFParticle>(71, 110, IMAGE_GEM_DROP_LIGHTNING_2, angle, 0.004f), 1.5f, additive);
    Flash(mParticles.append<RMFParticle>(71, 110, IMAGE_GEM_DROP_LIGHTNING_3, Rand(360.f), -0.002f), 2, true);
}

// Returns where the last sparkle was put, or the centre of the cell when count is 0.
Vector2 GameBoard::AddGoldSparkles(const Cell& cell, int count)
{
    const Point centre = CentreOf(BoxOf(mPuzzle, cell));
    const float scatter = mGridType == GRID_DIAMONDS ? 0.3f : 0.25f;
    Vector2 last{static_cast<float>(centre.x), static_cast<float>(centre.y)};
    for (int i = 0; i < count; ++i) {
        const auto [c, s] = RandomDirection();
        // The offset is a share of half the cell, from 0.15 up to 0.4, or 0.45 on the diamond
        // grid. In a cell 40 wide the sparkles therefore start 3 to 8, or 3 to 9, from the centre
        // at the most sideways, and none sits right in the middle.
        const float x = centre.x + c * (Rand(scatter) + 0.15f) * cell.mWidth / 2;
        const float y = centre.y + s * (Rand(scatter) + 0.15f) * cell.mHeight / 2;
        last = {x, y};
        auto& sparkle = mParticles.spawn<MovingFadingAnimationParticle>(x, y, &mGoldSparkleAnim);
        sparkle.setSrcVector({c / 3 + Rand(c / 2), s / 3 + Rand(s / 2)});
        sparkle.setDstVector({c / 10 + Rand(c / 4), s / 10 + Rand(s / 4)});
        sparkle.setAnimationSpeed(1 + Rand(5.f));
        sparkle.setSpeed(2);
        sparkle.setAdditive(true);
    }
    return last;
}

void GameBoard::GoldGlitter(GlitterKind kind)
{
    const float width = mPuzzle.mWidth;
    const float height = mPuzzle.mHeight;
    const bool isWin = kind == GLITTER_LEVEL_WON;
    // The glitter of a win spreads with the size of the jewelry, that of the start over a fixed
    // reach. With a width of 400, dx is at most 20 / 17, so a win reaches 80 * 1.18, about 94, to
    // each side, and a start about 59.
    const Vector2 reach = isWin ? Vector2{0.2f * width, 0.2f * height} : Vector2{50, 40};
    const Point centre = CentreOf(BoxOf(mPuzzle));
    const auto addGlitter = [&](bool additive) {
        const Direction way = RandomDirection();
        const float dx = way.c * std::sqrt(width) / 17;
        const float dy = way.s * std::sqrt(height) / 17;
        const Vector2 at{centre.x + dx * Rand(reach.x), centre.y + dy * Rand(reach.y)};
        auto& glitter = mParticles.spawn<MovingFadingAnimationParticle>(at.x, at.y, &mGlitterAnim);
        glitter.setSrcVector({dx / 1.3f + Rand(dx / 3), dy / 1.3f + Rand(dy / 3)});
        glitter.setDstVector({dx / 1.8f + Rand(dx / 5), dy / 1.8f + Rand(dy / 5)});
        // Larger jewelry glitters longer: 400 gives 123, while 300 would give 92 and is raised to
        // 100.
        glitter.setFadePause(std::max(static_cast<int>(std::max(width, height) / 3.25f), 100));
        glitter.setAnimationSpeed(1 + Rand(5.f));
        glitter.setPause(Rand(30.f));
        // Drawn in a statement of its own because C++ does not fix the order in which the
        // arguments of a call are evaluated; inside the call the two draws could change places.
        const float glow = 96 + Rand(64.f);
        glitter.setPulse(glow, 8 + Rand(48.f));
        glitter.setAdditive(additive);
    };
    // Jewelry of 300 by 200 gets 166 rounds at the start and 250 for a win, and small jewelry
    // never fewer than 150. Each round adds one additive glitter and, one time in five, a plain
    // one as well.
    for (int left = std::max((mPuzzle.mWidth + mPuzzle.mHeight) / (isWin ? 2 : 3), 150); left > 0; --left) {
        if (OneIn(5))
            addGlitter(false);
        addGlitter(true);
    }
    PlaySound(isWin ? SOUND_LEVEL_COMPLETE : SOUND_LEVEL_START);
}

void GameBoard::LevelCompleteScoreEffect(int count, bool delayed)
{
    PCImage* image = IMAGE_PARTICLE_STARS;
    for (int i = 0; i < count; ++i) {
        const Direction way = RandomDirection();
        const int cel = RandomCel(image);
        // The stars start on a flat oval around (294, 112), 36 to 45 wide to each side and only 4
        // to 5 high. They go to mParticles2, not to the layer of the other bursts here.
        auto& star = Fling(mParticles2, image, cel,
                           {294 - image->GetCelWidth() / 2 + way.c * (0.4f + Rand(0.1f)) * 90,
                            112 - image->GetCelHeight() / 2 + way.s * (0.4f + Rand(0.1f)) * 10},
                           way, 1 / 3.f);
        star.setSpeed(6);
        star.setAdditive(true);
        star.setPause(delayed ? Rand(200.f) : 0);
    }
}

void GameBoard::BurnUp()
{
    const int width = mPuzzle.mWidth;
    const int height = mPuzzle.mHeight;
    const Point centre = CentreOf(BoxOf(mPuzzle));
    // The number of flames follows the size alone, without a lower limit: 400 by 200 gives 300.
    for (int i = 0; i < (width + height) / 2; ++i) {
        const Direction way = RandomDirection();
        const float dx = way.c * std::sqrt(static_cast<float>(width)) / 10;
        const float dy = way.s * std::sqrt(static_cast<float>(height)) / 10;
        // The ring is subtracted while the vectors below are added, so each flame starts on the
        // far side and moves in towards the jewelry. At a width of 400, dx is at most 2 and the
        // start lies up to 280 to the side.
        const Vector2 at{centre.x - 20 - dx * FlameRing(width), centre.y - 20 - dy * FlameRing(height)};
        auto& flame = mParticles.spawn<MovingFadingParticle>(at.x, at.y, IMAGE_DRAGON_PARTICLE_FIRE, 0);
        flame.setSrcVector({dx / 4 + Rand(dx / 4), dy / 4 + Rand(dy / 4)});
        flame.setDstVector({dx / 4 + Rand(dx / 5), dy / 4 + Rand(dy / 5)});
        // Grows with the root of the longer side, so 400 holds the flames for 260 and four times
        // that size only doubles it.
        flame.setFadePause(static_cast<int>(13 * std::sqrt(static_cast<float>(std::max(width, height)))));
        flame.setSpeed(2);
        const float glow = 64 + Rand(64.f);
        flame.setPulse(glow, 8 + Rand(32.f));
        flame.setAdditive(true);
    }
}

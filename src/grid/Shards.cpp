/*
 * Spawns fifty splinters around the centre of a cell, each with its own random direction, picture
 * and pause.
 */
#include "grid/Shards.h"

#include "grid/Grid.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

void ScatterShards(ParticleManager& particles, const Grid& jewelry, const Cell& cell, int color)
{
    constexpr int kShardCount = 50;
    constexpr int kShardShapes = 4;
    const int halfWidth = cell.mWidth / 2;
    const int halfHeight = cell.mHeight / 2;
    for (int i = 0; i < kShardCount; ++i) {
        const auto [c, s] = RandomDirection();
        // The same direction sets both the starting offset and the vectors below, so a splinter
        // points away from the centre.
        const float x = static_cast<float>(jewelry.ScreenX(cell) + halfWidth) + c * static_cast<float>(Rand(halfWidth));
        const float y =
            static_cast<float>(jewelry.ScreenY(cell) + halfHeight) + s * static_cast<float>(Rand(halfHeight));
        // Each colour has four cels in a row, starting with gold: GEM_GOLD + 2 uses cels 8 to 11.
        const int cel = kShardShapes * (color - GEM_GOLD) + Rand(kShardShapes);
        auto& shard = particles.spawn<MovingFadingParticle>(x, y, IMAGE_PARTICLE_SPLITTER, cel);
        shard.setSrcVector({c / 2 + Rand(c / 5), s / 2 + Rand(s / 5)});
        shard.setDstVector(c / 5, s / 5);
        shard.setSpeed(6);
        shard.setPause(Rand(3.0f));
        shard.setAdditive(OneIn(10));
    }
}

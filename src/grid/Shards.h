// A gem that shatters in the jewelry bursts into splinters, which the level board's particles carry.
#pragma once

class Grid;
class ParticleManager;
struct Cell;

// The splinters of a gem of `color` that has just shattered in a cell of the jewelry.
void ScatterShards(ParticleManager& particles, const Grid& jewelry, const Cell& cell, int color);

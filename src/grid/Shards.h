#pragma once

class Grid;
class ParticleManager;
struct Cell;

// The splinters of a gem of `color` that has just shattered in a cell of the jewelry.
void ScatterShards(ParticleManager& particles, const Grid& jewelry, const Cell& cell, int color);

// What the fairy has to say about an enemy.
#pragma once

struct Remark {
    const char* text;
    int pause; // ticks before she says it
};

// It was defeated after `ticks` on the board: the longer that took, the more shaken she is.
Remark ReliefAt(int enemyKind, int ticks);

// Its attack succeeded.
Remark LamentAt(int enemyKind, bool robbedCase, int level);

// The small records of which the level board keeps arrays.
#pragma once

#include "framework/BRRect.h"

// Keeps the place on the belt of a piece that the player has taken.
struct BeltHolder {
    static constexpr int kFullSize = 50;

    bool mActive = false;
    bool mHeld = true; // the piece is still in the player's hand
    int mPieceIndex = 0;
    int mPlaceholderIndex = 0; // the unseen piece that rides in its place
    int mCountdown = 0;        // from kFullSize, in frames, once the piece is gone for good
    bool mHover = false;
    int mX = 0; // centre
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
};

struct AmuletSlot {
    bool mReady = false;
    bool mHover = false;
    BRRect mRect;
    int mGlow = 0;
    bool mGlowRising = false;
    bool mGlowStop = false;
};

struct DesignBrush {
    bool mActive = false; // unlocked
    bool mHover = false;
    bool mSelected = false;
    BRRect mRect;
    int mGlow = 0;
    bool mGlowRising = false;
    bool mGlowStop = false;
    int mNumber = 1; // the picture or crown jewel picked last
};

struct DesignSlot {
    bool mActive = true;
    bool mUsed = false;
    bool mHover = false;
    bool mSelected = false;
    BRRect mRect;
};

struct DesignWindowSlot {
    bool mActive = false; // unlocked
    bool mHover = false;
    BRRect mRect;
};

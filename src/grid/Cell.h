// One triangle or kite of a Grid, which holds its cells by value.
#pragma once

#include "grid/Codes.h"

#include <array>

class Graphics;

struct Cell {
    static constexpr int kSparkleSlots = 5;
    using SparkleSlots = std::array<int, kSparkleSlots>;

    // Back to the defaults, but for the cell's place in the shape and on the lattice.
    void Reset();
    // False when all the sparkle slots are busy.
    bool Sparkle(int pearl, bool anySize, int delayRange);
    // The grid draws its cells, layer by layer.
    void Draw(Graphics*) const {}

    bool IsEmpty() const { return mContent < GEM_GOLD; }
    bool IsCracking() const { return mCrackTimer > 0; }
    bool WantsPearl() const { return mPearlSlot && !mPearlSet; }
    // The first of the six cells that hold a picture, or a crown jewel. It alone carries what is placed.
    bool StartsPictureSlot() const { return mSlot >= PICTURE_SLOT_BASE && mSlot <= PICTURE_SLOT_BASE + kMaxSlotGroup; }
    bool StartsCrownSlot() const
    {
        return mSlot >= CROWN_JEWEL_SLOT_BASE && mSlot <= CROWN_JEWEL_SLOT_BASE + kMaxSlotGroup;
    }
    bool StartsSlotGroup() const { return StartsPictureSlot() || StartsCrownSlot(); }
    // How far the centre of gravity lies below the middle of the box.
    int CentroidDrop() const { return mType != GRID_TRIANGLES ? 0 : mOrientation == TRIANGLE_UP ? 4 : -4; }
    // From that centre to a point of the lattice, in whole units.
    int DistanceTo(int x, int y) const;

    // Shape and geometry
    int mFilled = 0; // 1 in the piece or jewelry; FILL_GOLD in the studio's lattice
    int mType = GRID_TRIANGLES;
    int mX = 0; // the box, from the grid's origin
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mRow = 0; // from 1
    int mCol = 0;
    int mOrientation = 0;

    // Content
    int mContent = 0;        // a SlotKind while empty, else a GemColor
    int mRequired = 0;       // the SlotKind now required; in a piece, the colour
    int mDesignRequired = 0; // the SlotKind before a gem fixed its group
    int mSlot = 0;           // see PICTURE_SLOT_BASE; 0 for an ordinary slot
    int mPicture = 0;
    int mPearlSlot = 0;
    int mPearlSet = 0; // without mPearlSlot, the cell is a loose pearl
    int mValue = 0;
    int mPolish = POLISH_NONE;
    int mEditorTag = 0;

    // Marks of the last fit check, and of the Golden Eye
    int mPending = 0;
    int mPendingContent = 0;
    int mPendingPolish = 0;
    int mPreview = 0;
    int mDesignMark = 0;
    int mHint = 0;
    int mHintCounter = 0;
    int mHintGlow = 0;

    // Opals and jewel groups
    int mOpalColor = 0;
    int mOpalGroup = 0; // ticks until the opal turns into mOpalColor
    int mOpalPhase = 0; // where that countdown started
    int mVisited = 0;
    int mGroup = 0;
    int mGroupKind = 0;    // the SlotKind that the group's first gem fixed
    int mBusy = 0;         // ticks until the slot takes mGroupKind; it takes no piece meanwhile
    int mScratch = 0;      // where that countdown started
    int mGroupScored = 0;  // while the group stays complete
    int mGroupScored2 = 0; // for good, so that a mended group does not pay twice
    int mGroupComplete = 0;
    int mBonusState = BONUS_NONE;
    int mShattered = 0; // the content changed in this tick

    // Damage
    int mDamageMark = 0;
    int mHitDelay = 0;
    int mCrackTimer = 0; // stays at 1 in a burned cell
    int mCrackStart = 0;
    int mBurning = 0; // the damage on its way burns rather than cracks
    int mBurned = 0;

    // Outlines: masks of open sides, and the cels that show them
    int mCut = 0; // the number of sides in mBorders
    int mBorders = 0;
    int mSpareB = 0; // mBorders without the sides that touch a picture or crown jewel
    int mCorners = 0;
    int mBorderCel = 0;
    int mCornerCel = 0;
    int mBorderCel2 = 0; // for mSpareB
    int mJewelryBorders = 0;
    int mJewelryBorderCel = 0;

    // Sparkles, the pulse and fades
    SparkleSlots mSparkleX{};
    SparkleSlots mSparkleY{};
    SparkleSlots mSparkleSize{}; // 0 marks a free slot
    SparkleSlots mSparkleFrame{};
    SparkleSlots mSparkleDuration{};
    SparkleSlots mSparkleDelay{};
    float mEffectScale = 0; // the pulse's brightness now
    int mEffectSize = 0;    // its peak
    int mEffectOn = 0;      // it is rising
    int mEffectValue = 0;   // pulses left
    float mScale = 1.25f;   // its change in a tick
    int mEffectFlag = 0;
    int mAlpha = 255;
    int mFadeDelay = 0;

    // Saved with a piece; no rule of the grid reads them.
    int mSpareA = 0;
    int mAuxA = 0; // the level board keeps the last tick's mGroupScored here
    int mAuxB = 0;
    int mAuxC = 0;
};

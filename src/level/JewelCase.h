// The places of the jewel case, in which the player carries pieces from level to level, and their small pictures. The
// level board and the store both show it.
#pragma once

#include "framework/BRRect.h"

#include <memory>

class BufferedGraphics;
class Grid;
class PCImage;

inline constexpr int kJewelCasePlaces = 10;
inline constexpr int kJewelCaseColumns = 5;
// A place names its piece by its number, from 1, in a pool of this many grids.
inline constexpr int kPiecePoolSize = 30;

enum CaseEffect : int {
    CASE_EFFECT_NONE = 0,
    CASE_EFFECT_GOLDEN_EYE = 1,
    CASE_EFFECT_POLISHER_FIRST_WAVE = 2,
    CASE_EFFECT_POLISHER_SECOND_WAVE = 3,
};

struct JewelCaseSlot {
    bool mFlag = false;
    int mPieceIndex = 0; // 0 is an empty place
    bool mHover = false;
    BRRect mRect;
    int mOffsetX = 0; // of the place's picture from the corner of mRect
    int mOffsetY = 0;
    int mEffect = CASE_EFFECT_NONE; // of a scroll that was used from here
    int mEffectTicks = 0;
    float mGlow = 0; // the angle of the Golden Eye's picture, in radians
};

// A render target with its recorder.
class RecordedPicture {
public:
    static constexpr int kSlotWidth = 65;
    static constexpr int kSlotHeight = 59;

    // The size of a place's picture.
    RecordedPicture() : RecordedPicture(kSlotWidth, kSlotHeight) {}
    RecordedPicture(int width, int height);
    ~RecordedPicture();

    PCImage* Image() const { return mImage.get(); }
    BufferedGraphics* Recorder() const { return mRecorder.get(); }

private:
    std::unique_ptr<PCImage> mImage;
    std::unique_ptr<BufferedGraphics> mRecorder;
};

// The scale at which a piece fits a place of the case.
float CaseScale(const Grid& piece);

// Draws the piece, through `scratch`, into `picture` at `scale`, and sets the slot's offsets so that the picture sits
// in the place. Places 0 to 4 are the upper row. The piece is left at (0, 0), neither highlighted nor held.
void RecordSlotPicture(Grid& piece, float scale, int place, JewelCaseSlot& slot, RecordedPicture& scratch,
                       RecordedPicture& picture);

// Rebuilds a carried piece on the given lattice. A Golden Eye stays as it is, since it may be at work.
void ConvertCasePiece(Grid& piece, int gridType);

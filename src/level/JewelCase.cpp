/*
 * Fits a piece into a place of the jewel case and records its small picture. RecordSlotPicture
 * takes a scale such as CaseScale gives, draws the piece at full size into a scratch target and
 * then shrinks that image into the place's own picture. It also works out where this picture sits
 * within the place.
 */
#include "level/JewelCase.h"

#include "framework/BufferedGraphics.h"
#include "framework/PCImage.h"
#include "grid/Grid.h"

#include <algorithm>

namespace {

constexpr float kLargestScale = 0.7f;
constexpr int kRoomForPiece = RecordedPicture::kSlotHeight - 30;
constexpr int kUpperRowBaseline = 40;
constexpr int kLowerRowBaseline = 35;

} // namespace

RecordedPicture::RecordedPicture(int width, int height)
    : mImage(std::make_unique<PCImage>(width, height)), mRecorder(mImage->GetGraphics())
{
}

RecordedPicture::~RecordedPicture() = default;

float CaseScale(const Grid& piece)
{
    // The floor of 1 keeps a grid without a size from dividing by zero. A piece of 130 by 100
    // gives 65 / 130 = 0.5 and 29 / 100 = 0.29, so here the height decides.
    const float toFitWidth = static_cast<float>(RecordedPicture::kSlotWidth) / std::max(piece.mWidth, 1);
    const float toFitHeight = static_cast<float>(kRoomForPiece) / std::max(piece.mHeight, 1);
    return std::min({toFitWidth, toFitHeight, kLargestScale});
}

void RecordSlotPicture(Grid& piece, float scale, int place, JewelCaseSlot& slot, RecordedPicture& scratch,
                       RecordedPicture& picture)
{
    // The copy below reads from the corner of the scratch image, so the piece has to be drawn
    // there.
    piece.SetPosition(0, 0);
    piece.mHighlighted = false;
    scratch.Recorder()->BeginDraw();
    piece.Draw(scratch.Recorder(), kNoDarkness, false, kOwnAlpha, false, false);
    scratch.Recorder()->EndDraw();
    piece.mHeld = false;

    const float width = scale * piece.mWidth;
    const float height = scale * piece.mHeight;
    picture.Recorder()->BeginDraw();
    picture.Recorder()->DrawImage(scratch.Image(), FRect(0, 0, static_cast<int>(width), static_cast<int>(height)),
                                  FRect(0, 0, piece.mWidth, piece.mHeight));
    picture.Recorder()->EndDraw();

    const int baseline = place < kJewelCaseColumns ? kUpperRowBaseline : kLowerRowBaseline;
    slot.mOffsetX = static_cast<int>((RecordedPicture::kSlotWidth - width) * 0.5f);
    // A quarter of the picture hangs below the baseline: a height of 28 in the upper row gives 7 -
    // 28 + 40 = 19.
    slot.mOffsetY = static_cast<int>(height * 0.25f) - static_cast<int>(height) + baseline;
}

void ConvertCasePiece(Grid& piece, int gridType)
{
    if (piece.mType != gridType && piece.mScroll != SCROLL_GOLDEN_EYE)
        piece.ConvertPiece(gridType);
}

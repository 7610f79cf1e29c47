/*
 * Turns touches into page offsets. A touch that travels far enough along an enabled axis becomes a
 * drag, if the board agrees, and the offset then follows the finger; letting go sets the nearest
 * page as target, and Update glides there. At most one axis is dragged at a time, and mDragged
 * says which.
 */
#include "framework/PageSweep.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDragThreshold = 16;
constexpr float kOverscrollPages = 0.4f;
constexpr float kSmoothing = 0.05f;
constexpr float kCloseEnough = 0.5f;

} // namespace

int PageSweep::Axis::NearestPage() const
{
    return std::clamp(int(std::lround(Position())), 0, pages - 1);
}

void PageSweep::Axis::JumpTo(int page)
{
    GlideTo(page);
    offset = target;
}

void PageSweep::Axis::Turn(int by)
{
    // Counts from the target, not the offset, so two quick turns during a glide go two pages on.
    GlideTo(int(std::lround(target / pageSize)) + by);
}

void PageSweep::Axis::GlideTo(int page)
{
    target = float(std::clamp(page, 0, pages - 1)) * pageSize;
}

void PageSweep::Axis::DragTo(float newOffset)
{
    // With 3 pages of 100 units, the offset can run from -40 to 240.
    offset = std::clamp(newOffset, -kOverscrollPages * pageSize, (float(pages - 1) + kOverscrollPages) * pageSize);
}

void PageSweep::Init(int horizontalPages, int verticalPages)
{
    Abort();
    // The fields left out return to their defaults, which puts the axis back on its first page.
    mAcross = {mAcross.pageSize, horizontalPages > 1, std::max(horizontalPages, 1)};
    mDown = {mDown.pageSize, verticalPages > 1, std::max(verticalPages, 1)};
}

void PageSweep::Update(float step)
{
    for (Axis* axis : {&mAcross, &mDown}) {
        if (!axis->enabled || axis == mDragged)
            continue;
        const float remaining = axis->target - axis->offset;
        // With 100 units remaining, a step of 1 covers 5; the last half unit is taken at once.
        axis->offset += std::abs(remaining) < kCloseEnough ? remaining : remaining * kSmoothing * step;
    }
}

void PageSweep::Abort()
{
    if (mDragged)
        mDragged->GlideTo(mDragged->NearestPage());
    mDragged = nullptr;
    mMayStart = false;
}

void PageSweep::TouchBegan(int x, int y)
{
    if (mDragged)
        return;
    mMayStart = IsEnabled();
    mStartX = x;
    mStartY = y;
}

bool PageSweep::TouchMoved(int x, int y, Board* board)
{
    const bool across = mAcross.enabled && std::abs(x - mStartX) >= kDragThreshold;
    const bool down = mDown.enabled && std::abs(y - mStartY) >= kDragThreshold;
    if (mMayStart && (across || down)) {
        // The board is asked once per touch; after a refusal this touch can't become a drag.
        mMayStart = false;
        if (board && board->SweepBegan()) {
            mDragged = across ? &mAcross : &mDown;
            mStartOffset = mDragged->offset;
        }
    }
    if (mDragged)
        mDragged->DragTo(mStartOffset - float(mDragged == &mAcross ? x - mStartX : y - mStartY));
    return mDragged != nullptr;
}

bool PageSweep::TouchEnded(Board* board)
{
    const bool dragged = mDragged != nullptr;
    // Abort clears mDragged, so the answer is saved first. The target is already set when the
    // board hears of the end.
    Abort();
    if (dragged && board)
        board->SweepEnded();
    return dragged;
}

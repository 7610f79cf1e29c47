/*
 * Steps through the frames by a clock: updateF() adds mSpeed times the step to mTime and moves on
 * when the current frame's duration is used up. Clock, index and counters belong to each copy,
 * while the frame list is shared.
 */
#include "framework/BRAnimation.h"

#include "framework/Graphics.h"

#include <utility>

void BRAnimation::setPosition(int x, int y)
{
    mX = x;
    mY = y;
}

void BRAnimation::addFrame(int col, int duration, float offsetX, float offsetY)
{
    addFrame(col, mBaseRow, duration, offsetX, offsetY);
}

void BRAnimation::addFrame(int col, int row, int duration, float offsetX, float offsetY)
{
    if (!mFrames)
        mFrames = std::make_shared<std::vector<AnimationFrame>>();
    mFrames->push_back({col, row, duration, offsetX, offsetY});
}

void BRAnimation::clear()
{
    // Empties the list for every copy that shares it.
    if (mFrames)
        mFrames->clear();
    rewind();
    mTime = mSpeed = 0;
    mBaseRow = 0;
    mLooped = mDone = false;
    mNewCol = -1;
}

void BRAnimation::rewind()
{
    mIndex = 0;
    mFramesPassed = 0;
    mTriggered = false;
}

void BRAnimation::init()
{
    rewind();
    mTime = 0;
    mDone = false;
    mNewCol = col();
}

bool BRAnimation::updateF(float step)
{
    if (mDone)
        return false;
    mTime += mSpeed * step;
    const auto duration = float(currentFrame().duration);
    if (mTime < duration)
        return true;

    // The rest is carried over: at 103 of 100, the next frame starts with 3.
    mTime -= duration;
    ++mFramesPassed;
    if (mIndex + 1 < frames()) {
        ++mIndex;
        mNewCol = col();
    } else if (mLooped) {
        rewind();
    } else {
        mDone = true;
    }
    return !mDone;
}

bool BRAnimation::getFrame(int n)
{
    // mTriggered is set only when the count matches, and rewind() clears it, so each loop can
    // trigger again.
    return mFramesPassed == n && !std::exchange(mTriggered, true);
}

int BRAnimation::getNewCol()
{
    return std::exchange(mNewCol, -1);
}

void BRAnimation::draw(Graphics* g) const
{
    g->DrawImageCel(mImage, mX, mY, col(), row());
}

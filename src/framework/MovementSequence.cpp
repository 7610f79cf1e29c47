/*
 * Builds the path from successive points and moves traversers along it. A traverser holds a
 * segment index, a parameter on that segment and the position worked out from both; PlaceOn makes
 * the three together, so steps and searches by x replace the whole traverser. Adding points keeps
 * existing indices good, but after clear a traverser may point beyond the segments, which Holds
 * checks before an index is used.
 */
#include "framework/MovementSequence.h"

void MovementSequence::addPosition(float x, float y)
{
    // The first point makes no segment. It gives the cursor a position, so a path of one point
    // still has a place.
    if (!mHasPoint) {
        mCursor.mX = x;
        mCursor.mY = y;
    } else if (x != mLastX || y != mLastY) {
        mLength += mSegments.emplace_back(mLastX, mLastY, x, y).length();
    }
    mHasPoint = true;
    mLastX = x;
    mLastY = y;
}

int MovementSequence::directionForward(const MSTraverser* traverser) const
{
    return Holds(*traverser) ? mSegments[traverser->mIndex].directionForward() : DIRECTION_NONE;
}

int MovementSequence::directionBackward(const MSTraverser* traverser) const
{
    return Holds(*traverser) ? mSegments[traverser->mIndex].directionBackward() : DIRECTION_NONE;
}

void MovementSequence::initForward(MSTraverser* traverser) const
{
    traverser->mIndex = 0;
    traverser->mParam = 0;
    if (!mSegments.empty())
        *traverser = PlaceOn(0, 0);
}

void MovementSequence::initBackward(MSTraverser* traverser) const
{
    if (!mSegments.empty())
        *traverser = PlaceOn(mSegments.size() - 1, 1);
}

bool MovementSequence::forward(MSTraverser* traverser, float distance, bool wrap) const
{
    if (distance < 0)
        return backward(traverser, -distance);
    if (!Holds(*traverser))
        return true;

    const std::size_t index = traverser->mIndex;
    const bool onLast = index + 1 == mSegments.size();
    // Standing exactly at the end counts as arrival even with wrap; only a step that crosses the
    // end goes on to the first segment.
    if (onLast && traverser->mParam == 1)
        return true;
    if (distance == 0)
        return false;

    const float param = traverser->mParam + distance * mSegments[index].inverseLength();
    if (param < 1) {
        *traverser = PlaceOn(index, param);
        return false;
    }
    if (onLast && !wrap) {
        *traverser = PlaceOn(index, 1);
        return true;
    }
    const std::size_t next = onLast ? 0 : index + 1;
    // The rest is kept as a distance because the next segment may have another length. From 0.8 on
    // a length of 10, a step of 5 leaves 3, which is 0.15 on a length of 20. A rest longer than
    // that segment gives a parameter above 1, and the next call counts the excess in again.
    const float rest = distance - (1 - traverser->mParam) * mSegments[index].length();
    *traverser = PlaceOn(next, rest * mSegments[next].inverseLength());
    return false;
}

bool MovementSequence::backward(MSTraverser* traverser, float distance) const
{
    if (distance < 0)
        return forward(traverser, -distance, false);
    if (!Holds(*traverser))
        return true;

    const std::size_t index = traverser->mIndex;
    if (index == 0 && traverser->mParam == 0)
        return true;
    if (distance == 0)
        return false;

    const float param = traverser->mParam - distance * mSegments[index].inverseLength();
    if (param > 0) {
        *traverser = PlaceOn(index, param);
        return false;
    }
    if (index == 0) {
        *traverser = PlaceOn(0, 0);
        return true;
    }
    // Mirrors forward: a rest longer than the segment before gives a parameter below 0, which the
    // next call adds to its own rest.
    const float rest = distance - traverser->mParam * mSegments[index].length();
    *traverser = PlaceOn(index - 1, 1 - rest * mSegments[index - 1].inverseLength());
    return false;
}

void MovementSequence::closestPositionFromX(float x, float* outX, float* outY) const
{
    // Without segments the answer is the cursor's own position.
    MSTraverser place = mCursor;
    if (!mSegments.empty())
        place = x <= mSegments.front().srcX() ? PlaceOn(0, 0) : PlaceAtX(x).value_or(PlaceOn(mSegments.size() - 1, 1));
    *outX = place.x();
    *outY = place.y();
}

float MovementSequence::closestY(float x) const
{
    float closestX = 0;
    float y = 0;
    closestPositionFromX(x, &closestX, &y);
    return y;
}

// Leaves the traverser alone when no segment covers x, where closestPositionFromX would fall back
// on an end.
bool MovementSequence::initFromX(MSTraverser* traverser, float x) const
{
    const std::optional<MSTraverser> place = PlaceAtX(x);
    if (place)
        *traverser = *place;
    return place.has_value();
}

MSTraverser MovementSequence::PlaceOn(std::size_t index, float param) const
{
    MSTraverser place;
    place.mIndex = index;
    place.mParam = param;
    // The position is clamped though the parameter isn't, so a traverser that has overshot shows
    // at the corner.
    place.mX = mSegments[index].x(param, true);
    place.mY = mSegments[index].y(param, true);
    return place;
}

std::optional<MSTraverser> MovementSequence::PlaceAtX(float x) const
{
    for (std::size_t i = 0; i < mSegments.size(); ++i) {
        const Movement& segment = mSegments[i];
        // Both ends count, so a shared corner belongs to the earlier segment. A segment that runs
        // to the left never matches.
        if (x < segment.srcX() || x > segment.dstX())
            continue;
        // All of an upright stretch lies at this x, so its start will do.
        const float width = segment.dstX() - segment.srcX();
        return PlaceOn(i, width > 0 ? (x - segment.srcX()) / width : 0);
    }
    return std::nullopt;
}

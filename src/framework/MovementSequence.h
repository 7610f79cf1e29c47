// A path of straight stretches, built point by point. It has one cursor of its own; any number of MSTraversers can
// travel it besides. Whoever animates along the path owns it and the traversers.
#pragma once

#include "framework/Movement.h"

#include <cstddef>
#include <optional>
#include <vector>

class Graphics;

// A place on a MovementSequence; (-1, -1) until the sequence puts it somewhere.
class MSTraverser {
public:
    float x() const { return mX; }
    float y() const { return mY; }
    float param() const { return mParam; }

private:
    friend class MovementSequence;

    std::size_t mIndex = 0;
    float mX = -1;
    float mY = -1;
    float mParam = 0;
};

class MovementSequence {
public:
    // A point equal to the last one is ignored.
    void addPosition(float x, float y);
    void clear() { *this = MovementSequence(); }

    float x() const { return mCursor.x(); }
    float y() const { return mCursor.y(); }
    float length() const { return mLength; }

    int directionForward() const { return directionForward(&mCursor); }
    int directionBackward() const { return directionBackward(&mCursor); }
    int directionForward(const MSTraverser* traverser) const;
    int directionBackward(const MSTraverser* traverser) const;

    void initForward() { initForward(&mCursor); }
    void initBackward() { initBackward(&mCursor); }
    void initForward(MSTraverser* traverser) const;
    void initBackward(MSTraverser* traverser) const;

    // True when the cursor stands at the end that it moves towards, as it always does on a path with no length.
    // One call passes one corner at most; later calls make up for the rest of the distance.
    bool forward(float distance) { return forward(&mCursor, distance, false); }
    bool backward(float distance) { return backward(&mCursor, distance); }
    bool forward(MSTraverser* traverser, float distance, bool wrap) const;
    bool backward(MSTraverser* traverser, float distance) const;

    // For paths that run from left to right. Beyond either end the first two answer with that end.
    void closestPositionFromX(float x, float* outX, float* outY) const;
    float closestY(float x) const;
    bool initFromX(MSTraverser* traverser, float x) const;

    void draw(Graphics*) const {}

private:
    bool Holds(const MSTraverser& traverser) const { return traverser.mIndex < mSegments.size(); }
    MSTraverser PlaceOn(std::size_t index, float param) const;
    std::optional<MSTraverser> PlaceAtX(float x) const;

    bool mHasPoint = false;
    float mLastX = 0;
    float mLastY = 0;
    std::vector<Movement> mSegments;
    MSTraverser mCursor;
    float mLength = 0;
};

// One straight stretch of a path. Its parameter runs from 0 at the source to 1 at the destination; distances are in
// canvas units. A plain value.
#pragma once

enum MovementDirection {
    DIRECTION_NONE = 0,
    DIRECTION_RIGHT = 1,
    DIRECTION_DOWN = 2,
    DIRECTION_LEFT = 3,
    DIRECTION_UP = 4,
};

class Movement {
public:
    Movement() = default;
    Movement(float sx, float sy, float dx, float dy);

    // Works the length and the directions out from the points, which the setters don't. False for no length.
    bool build();

    void setSrcPos(float x, float y);
    void setSrcX(float x) { mSrcX = x; }
    void setSrcY(float y) { mSrcY = y; }
    void setDstPos(float x, float y);
    void setDstX(float x) { mDstX = x; }
    void setDstY(float y) { mDstY = y; }
    void setParam(float param) { mParam = param; }

    float srcX() const { return mSrcX; }
    float srcY() const { return mSrcY; }
    float dstX() const { return mDstX; }
    float dstY() const { return mDstY; }
    float param() const { return mParam; }
    int directionForward() const { return mForward; }
    int directionBackward() const { return mBackward; }
    float length() const { return mInverseLength > 0 ? 1 / mInverseLength : 0; }
    float inverseLength() const { return mInverseLength; }

    float x() const { return x(mParam, false); }
    float y() const { return y(mParam, false); }
    float x(float t, bool clamp) const;
    float y(float t, bool clamp) const;

    // True once the end that they move towards is reached. Without `clamp` the point runs on past it.
    bool forward(float distance, bool clamp);
    bool backward(float distance, bool clamp);

private:
    float mSrcX = 0;
    float mSrcY = 0;
    float mDstX = 0;
    float mDstY = 0;
    float mParam = 0;
    float mInverseLength = 0;
    MovementDirection mForward = DIRECTION_NONE;
    MovementDirection mBackward = DIRECTION_NONE;
};

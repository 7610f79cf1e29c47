// A run of an image's cels, played once or looped. A copy shares the frames and plays on its own, so a screen builds
// one animation and gives every particle a copy.
#pragma once

#include <memory>
#include <vector>

class Graphics;
class PCImage;

class BRAnimation {
public:
    struct AnimationFrame {
        int col = 0;
        int row = 0;
        int duration = 100;
        float offsetX = 0;
        float offsetY = 0;
    };

    BRAnimation() = default;
    explicit BRAnimation(PCImage* image) : mImage(image), mDone(false) {}

    void setImage(PCImage* image) { mImage = image; }
    PCImage* image() const { return mImage; }
    void setLooped(bool looped) { mLooped = looped; }
    void setSpeed(float speed) { mSpeed = speed; }
    void setBaseRow(int row) { mBaseRow = row; }
    void setPosition(int x, int y);
    // The frames live as long as any animation that shares them, so ownership needs no handing over.
    void setOwnsFrames(bool) {}

    void addFrame(int col, int duration, float offsetX = 0, float offsetY = 0);
    void addFrame(int col, int row, int duration, float offsetX, float offsetY);
    void clear();

    void init();
    // Both pass at most one frame a call, and return false once the animation is done. It then keeps its last frame.
    bool update() { return updateF(1); }
    bool updateF(float step);
    bool done() const { return mDone; }

    int frames() const { return mFrames ? int(mFrames->size()) : 0; }
    // Frames passed since the start or the last loop.
    int frame() const { return mFramesPassed; }
    // True once, while that many frames have passed.
    bool getFrame(int n);
    // The column that was last entered, once; then -1.
    int getNewCol();
    int col() const { return currentFrame().col; }
    int row() const { return currentFrame().row; }
    float offsetX() const { return currentFrame().offsetX; }
    float offsetY() const { return currentFrame().offsetY; }

    void draw(Graphics* g) const;

private:
    AnimationFrame currentFrame() const { return mIndex < frames() ? (*mFrames)[size_t(mIndex)] : AnimationFrame{}; }
    void rewind();

    std::shared_ptr<std::vector<AnimationFrame>> mFrames;
    PCImage* mImage = nullptr;
    bool mLooped = false;
    float mSpeed = 1;
    int mBaseRow = 0;
    int mX = 0;
    int mY = 0;

    int mIndex = 0;
    float mTime = 0;
    int mFramesPassed = 0;
    bool mTriggered = false;
    int mNewCol = -1;
    bool mDone = true;
};

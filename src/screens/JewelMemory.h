// The mini-game of twenty Faberge eggs that hide ten pairs of crown jewels. Rules, drawing and particles are in
// memory/.
#pragma once

#include "framework/BRRect.h"
#include "screens/MiniGame.h"

#include <array>

class PCImage;

struct MemoryEgg {
    static constexpr int kFullyOpen = 25;
    static constexpr int kFullyGrown = 60;

    int CentreX() const { return mBox.x + mBox.width / 2; }
    int CentreY() const { return mBox.y + mBox.height / 2; }

    bool mActive = true; // until its pair is found
    int mJewel = 0;      // a cel of the crown jewels' picture
    int mGlow = 0;
    bool mGlowFading = false;
    int mOpen = 0; // how far each half stands from the middle
    bool mClosing = false;
    int mAppear = 0;
    int mDelay = 0; // ticks before it grows in
    BRRect mBox;
};

// A place at the side of the screen where a found jewel is shown.
struct FoundPair {
    static constexpr int kFullyGrown = 76;

    bool mActive = false;
    int mJewel = 0;
    int mGrow = 0;
    int mX = 0;
    int mY = 0;
    int mGlow = 0;
    bool mGlowFading = false;
};

class JewelMemory : public MiniGame {
public:
    static constexpr int kPairCount = 10;

    explicit JewelMemory(GameApp* app);

    Board* UpdateF(float step) override;
    void Draw(Graphics* g) override;
    void Update() override;

    int mDesign = 1; // 1 to 3: the eggs' look and the game's difficulty
    PCImage* mEggPicture = nullptr;
    bool mStarted = false;
    int mPreviewTicks = 0; // counts from 1 once the game has started
    std::array<MemoryEgg, 2 * kPairCount> mEggs;
    std::array<FoundPair, kPairCount> mPairs;
    bool mDrawInOrder = false; // else the eggs before the first that stirs are drawn with the backdrop

private:
    void CreateMemoryGame();
    void UpdateMemoryGame();
    int PreviewLength() const;
    void UpdatePreview();
    bool PreviewIsOver() const;
    bool CanPlay() const;
    void FindMatch();
    void CollectPair(MemoryEgg& first, MemoryEgg& second);
    void FollowPointer();
    void Choose(MemoryEgg& egg);

    void PayForEgg(const MemoryEgg& egg);
    void BurstPlace(const FoundPair& place);

    void DrawTimer(Graphics* g) const;
    void DrawEggs(Graphics* g, size_t from, size_t to) const;
    void DrawOpenEgg(Graphics* g, const MemoryEgg& egg) const;
    void DrawClosedEgg(Graphics* g, const MemoryEgg& egg) const;
};

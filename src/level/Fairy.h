// The fairy who hovers beside the jewelry. She breathes, blinks, flaps and glows by herself; the level board, which
// owns her, sets her talking and celebrating.
#pragma once

#include "framework/FRect.h"

#include <array>
#include <span>

class Graphics;
class PCImage;

inline constexpr std::array mWingsAniFrames{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0};
inline constexpr std::array mTalkAniFrames{0, 1, 2, 3, 4, 5};
inline constexpr std::array mBlinkAniFrames{0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array mBreathAniFrames{0, 1, 2, 3, 4, 3, 2, 1, 0};

class Fairy {
public:
    void Init() { *this = Fairy(); }

    // One tick. She is `excited` by an enemy, and `mayTalk` once her balloon shows. Returns the sparkles that she
    // sheds.
    int Update(int tick, bool excited, bool mayTalk);
    void Draw(Graphics* g) const;

    // A remark, unless a burst of sparkles has her attention.
    void Chatter();
    // A speech, for which a rising burst dies down.
    void Speak();
    void Celebrate(bool withPose);
    bool IsBursting() const { return mSparkleUp || mSparkleDown; }

    int mX = 650;
    int mY = 300;
    int mGlow = 128;
    bool mGlowRising = true;
    bool mWings = false;
    bool mSparkleUp = false;
    bool mSparkleDown = false;
    bool mTalk = false;
    bool mBlink = false;
    bool mBreath = false;
    bool mPose = false;
    int mWingsFrame = 0; // the frame counters count from 1
    int mSparkleLevel = 0;
    int mTalkFrame = 0;
    int mBlinkFrame = 0;
    int mBreathFrame = 0;
    bool mDrawWhole = false; // else her glows, body and breath are drawn only where they show

private:
    void DrawGlow(Graphics* g, const PCImage* glow, std::span<const FRect> bands) const;
    void DrawCel(Graphics* g, const PCImage* picture, int x, int y, int cel, std::span<const FRect> bands) const;
    void StartMoves(int tick);
    void StillFace();
    int UpdateBurst(int tick);
    int UpdateGlow(bool excited);
};

/*
 * Animates the fairy and draws her. On each tick Update lets StartMoves raise flags at random,
 * moves the running animations on when their period comes round, and returns how many sparkles she
 * sheds; Draw reads the flags and counters and changes nothing. The mouth and eyes stand still
 * during a burst of sparkles, so their moves test IsBursting, and Celebrate stills the face.
 * mSparkleUp and mSparkleDown are not set together.
 */
#include "level/Fairy.h"

#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "platform/Chance.h"
#include "shell/Resources.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kFullBurst = 4;
constexpr int kGlowX = -41;
constexpr int kGlowY = -52;

// The rows of each of her pictures that show anything, in bands as wide as what they show, with a clear pixel around.
// Her glows are soft ovals in large squares, her body a slim figure in a wide one, and software GL pays for every pixel
// of a quad, clear or not.
using Bands = std::array<FRect, 5>;
// Each band starts on the row where the one above ends, as 9 + 20 = 29. A gap would leave out
// rows, and an overlap would blend them twice.
constexpr Bands kGlowBands{{
    {83, 9, 114, 20},
    {57, 29, 166, 30},
    {40, 59, 200, 126},
    {57, 185, 166, 30},
    {83, 215, 114, 20},
}};
constexpr Bands kPulseBands{{
    {94, 19, 92, 16},
    {72, 35, 136, 24},
    {55, 59, 170, 120},
    {72, 179, 136, 24},
    {94, 203, 92, 16},
}};
// Her body's two poses, and what of her breath shows in any of its pictures, in the same way.
constexpr std::array<Bands, 2> kBodyBands{{
    {{{37, 18, 32, 37}, {59, 55, 66, 20}, {75, 75, 62, 27}, {88, 102, 50, 29}, {94, 131, 10, 10}}},
    {{{17, 28, 32, 13}, {17, 41, 123, 26}, {75, 67, 62, 35}, {88, 102, 50, 29}, {94, 131, 10, 10}}},
}};
constexpr std::array<FRect, 1> kBreathShown{{{7, 21, 33, 28}}};
constexpr int kSparklesPerFrame = 3;
constexpr int kSparklesAtFullGlow = 8;

// A frame counter of n shows cel n - 1, so six cels need seven calls: six to show them and one to
// stop and go back to 0.
void Advance(bool& running, int& frame, std::span<const int> cels)
{
    if (frame++ >= std::ssize(cels)) {
        running = false;
        frame = 0;
    }
}

int CelOf(bool running, int frame, std::span<const int> cels)
{
    return running && frame > 0 ? cels[frame - 1] : 0;
}

} // namespace

void Fairy::DrawGlow(Graphics* g, const PCImage* glow, std::span<const FRect> bands) const
{
    const int x = mX + kGlowX, y = mY + kGlowY;
    if (mDrawWhole) {
        g->DrawImage(glow, x, y);
        return;
    }
    for (const FRect& band : bands)
        g->DrawImage(glow, x + int(band.x), y + int(band.y), band);
}

// Bands are measured within a cel, so the source adds the cel's corner in the sheet while the
// screen position does not.
void Fairy::DrawCel(Graphics* g, const PCImage* picture, int x, int y, int cel, std::span<const FRect> bands) const
{
    if (mDrawWhole) {
        g->DrawImageCel(picture, x, y, cel);
        return;
    }
    const FRect whole = picture->GetCelRect(cel);
    for (const FRect& band : bands)
        g->DrawImage(picture, x + int(band.x), y + int(band.y),
                     FRect(whole.x + band.x, whole.y + band.y, band.width, band.height));
}

int Fairy::Update(int tick, bool excited, bool mayTalk)
{
    StartMoves(tick);
    // A pose holds back the breath that StartMoves has just begun. On the tick that ends the pose
    // the second branch is skipped, so she breathes again at once.
    if (mPose && tick % 400 == 0 && OneIn(2))
        mPose = false;
    else if (mPose)
        mBreath = false;

    int sparkles = 0;
    if (mWings && tick % (excited ? 6 : 10) == 0) {
        Advance(mWings, mWingsFrame, mWingsAniFrames);
        sparkles += kSparklesPerFrame;
    }
    // Until the balloon shows, or while a burst dies down, mTalk waits with its frame unchanged.
    if (mTalk && mayTalk && !IsBursting() && tick % 20 == 0) {
        Advance(mTalk, mTalkFrame, mTalkAniFrames);
        sparkles += kSparklesPerFrame;
    }
    if (mBlink && !IsBursting() && tick % 7 == 0)
        Advance(mBlink, mBlinkFrame, mBlinkAniFrames);
    if (mBreath && tick % (excited ? 35 : 50) == 0) {
        Advance(mBreath, mBreathFrame, mBreathAniFrames);
        sparkles += kSparklesPerFrame;
    }
    sparkles += UpdateBurst(tick);
    sparkles += UpdateGlow(excited);
    return sparkles + (tick % 3 == 0 && OneIn(2));
}

void Fairy::StartMoves(int tick)
{
    if (!mWings && tick % 100 == 0 && OneIn(2))
        mWings = true;
    if (!IsBursting() && !mBlink && tick % 100 == 0 && OneIn(2))
        mBlink = true;
    if (tick % 200 == 0)
        mBreath = true;
    // A burst stays at full strength until one of these draws, or Speak, turns it round.
    if (mSparkleUp && !mSparkleDown && mSparkleLevel == kFullBurst && tick % 500 == 0 && OneIn(2)) {
        mSparkleUp = false;
        mSparkleDown = true;
    }
    if (!mTalk && !IsBursting() && tick % 1000 == 0 && OneIn(3)) {
        mSparkleUp = true;
        StillFace();
    }
}

int Fairy::UpdateBurst(int tick)
{
    if (mSparkleUp && tick % 15 == 0) {
        mSparkleLevel = std::min(mSparkleLevel + 1, kFullBurst);
        return kSparklesPerFrame;
    }
    // From the full 4 the burst is gone after four of these steps, 80 ticks at most.
    if (mSparkleDown && tick % 20 == 0) {
        mSparkleLevel = std::max(mSparkleLevel - 1, 0);
        mSparkleDown = mSparkleLevel > 0;
        return kSparklesPerFrame;
    }
    return 0;
}

// The glow wanders between 128 and 200, and now and then turns early.
int Fairy::UpdateGlow(bool excited)
{
    const int speed = excited ? 4 : 1;
    // Turning early is rare: 1 in 827 at 147 on the way down, 1 in 619 at 181 on the way up. In
    // steps of 4 the glow can reach 124 and 204, which still fits a colour.
    if (!mGlowRising) {
        mGlow -= speed;
        mGlowRising = mGlow < 128 || (mGlow <= 147 && OneIn(mGlow + 680));
        return 0;
    }
    mGlow += speed;
    mGlowRising = mGlow <= 200 && !(mGlow > 180 && OneIn(800 - mGlow));
    return mGlowRising ? 0 : kSparklesAtFullGlow;
}

void Fairy::Chatter()
{
    if (!IsBursting())
        mTalk = true;
}

void Fairy::Speak()
{
    if (mSparkleUp) {
        mSparkleUp = false;
        mSparkleDown = true;
    }
    mTalk = true;
}

void Fairy::Celebrate(bool withPose)
{
    mSparkleUp = true;
    mSparkleDown = false;
    // A burst starts well under way: levels 0 and 1 become 2, 2 becomes 3, and 3 and 4 stay.
    if (mSparkleLevel < 3)
        mSparkleLevel = std::max(mSparkleLevel + 1, 2);
    StillFace();
    if (withPose) {
        mPose = true;
        mBreath = false;
    }
}

void Fairy::StillFace()
{
    mTalk = mBlink = false;
    mTalkFrame = mBlinkFrame = 0;
}

void Fairy::Draw(Graphics* g) const
{
    DrawGlow(g, IMAGE_FAIRY_GLOW, kGlowBands);
    {
        const Tinted brightness(g, mGlow, mGlow, mGlow, 255);
        const Additive additive(g);
        DrawGlow(g, IMAGE_FAIRY_GLOW2, kPulseBands);
    }
    g->DrawImageCel(IMAGE_FAIRY_WINGS, mX + 56, mY + 3, CelOf(mWings, mWingsFrame, mWingsAniFrames));
    g->DrawImageCel(IMAGE_FAIRY_HEAD, mX + 75, mY, 0);
    // mPose serves as a number here: it picks both cel 0 or 1 and the bands that belong to it.
    DrawCel(g, IMAGE_FAIRY_BODY, mX, mY, mPose, kBodyBands[mPose]);
    if (!mPose)
        DrawCel(g, IMAGE_FAIRY_BREATH, mX + 77, mY + 33, CelOf(mBreath, mBreathFrame, mBreathAniFrames), kBreathShown);
    if (mBlink)
        g->DrawImageCel(IMAGE_FAIRY_BLINK, mX + 82, mY + 13, CelOf(mBlink, mBlinkFrame, mBlinkAniFrames));
    if (mTalk)
        g->DrawImageCel(IMAGE_FAIRY_TALK, mX + 88, mY + 23, CelOf(mTalk, mTalkFrame, mTalkAniFrames));
}

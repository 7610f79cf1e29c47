// How a gain is shown: rising texts, award pictures, gold dust for the bonus meter, and power-ups.
#include "level/GameBoard.h"

#include "platform/Utilities.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kLargeGain = 201;
constexpr float kValueAwardPause = 25;

struct ValueAward {
    int from;
    int award;
    int hold;
};
constexpr std::array<ValueAward, 3> kHigherAwards{{
    {3001, AWARD_BRILLIANT, 170},
    {1501, AWARD_GLORIOUS, 150},
    {701, AWARD_BEAUTIFUL, 140},
}};
constexpr ValueAward kLowestAward{0, AWARD_CHARMING, 130};

// Moves `text` down until it covers no other of its sort that still holds. Award pictures have wide empty margins, so
// they may overlap by half.
void KeepClear(FlyingText& text, std::span<const FlyingText> pool)
{
    const bool isAward = text.mAward != AWARD_NONE;
    const auto isInTheWay = [&](const FlyingText& other) {
        if (&other == &text || !other.isHolding() || (other.mAward != AWARD_NONE) != isAward)
            return false;
        BRRect box = text.box();
        box.y += isAward ? other.mHeight / 2 : 0;
        return (isAward || other.mPause <= 0) && box.Intersects(other.box());
    };
    // Each move takes the text past one other for good, so it needs at most one move for each text of the pool. The
    // bound keeps a slip in the test above from moving it for ever.
    for (size_t moves = 0; moves < pool.size(); ++moves) {
        const auto other = std::ranges::find_if(pool, isInTheWay);
        if (other == pool.end())
            return;
        text.mY = other->box().y + (isAward ? other->mHeight / 2 + 2 : other->mHeight + 1);
    }
}

} // namespace

FlyingText* GameBoard::FreeFlyingText()
{
    const auto text = std::ranges::find(mFlyingTexts, true, &FlyingText::mDone);
    return text == mFlyingTexts.end() ? nullptr : &*text;
}

FlyingText* GameBoard::ShowNumber(int gain, int x, int y, ImageFont* font, int hold)
{
    FlyingText* text = FreeFlyingText();
    if (text)
        text->init(this, FormatString("+%d", gain), x, y, font, 0, hold, 255, 255, 255, 255, AWARD_NONE, true);
    return text;
}

void GameBoard::ShowGain(int gain, int x, int y, GainHold hold)
{
    if (gain <= 0)
        return;
    const bool isLarge = gain >= kLargeGain;
    const int steps = (hold == GainHold::Long ? 55 : 40) + (isLarge ? 20 : 0);
    if (FlyingText* text = ShowNumber(gain, x, y, isLarge ? FONT_AURIOL18B : FONT_AURIOL14B, steps))
        KeepClear(*text, mFlyingTexts);
}

FlyingText* GameBoard::ShowAward(int award, int x, int y, int hold)
{
    FlyingText* text = FreeFlyingText();
    if (text)
        text->init(this, "", x, y, FONT_AURIOL14B, 0, hold, 255, 255, 255, 255, award, true);
    return text;
}

FlyingText* GameBoard::ShowValueAward(int value, int x, int y)
{
    const auto higher =
        std::ranges::find_if(kHigherAwards, [value](const ValueAward& row) { return value >= row.from; });
    const ValueAward& row = higher == kHigherAwards.end() ? kLowestAward : *higher;
    FlyingText* text = ShowAward(row.award, x, y, row.hold);
    if (text)
        text->setPause(kValueAwardPause);
    return text;
}

bool GameBoard::ShowGroupAward(int value, int x, int y)
{
    FlyingText* text = ShowValueAward(value, x, y);
    if (text)
        KeepClear(*text, mFlyingTexts);
    return text != nullptr;
}

// More dust flies more slowly, and the amount enters the meter as it lands.
void GameBoard::GoldDustTail(int x, int y, int amount)
{
    const int density = std::clamp(amount / 18, 6, 10);
    const float speed = std::clamp((20 - density) / 700.f, 0.008f, 0.023f);
    FlyDustToMeter(x, y, density, speed);
    PlaySound(SOUND_ORMALIS_INCREASE);
    for (int slot = 1; slot < kBonusSlots; ++slot) {
        if (mBonusPending[slot] == 0) {
            mBonusPending[slot] = amount;
            mBonusDelay[slot] = static_cast<int>(1 / speed) - 5;
            return;
        }
    }
}

// Nothing flies when all ten are in the air.
void GameBoard::AddPowerUp(int kind, int x, int y, const BRAnimation& trail, int path)
{
    const auto powerUp = std::ranges::find(mPowerUps, false, &PowerUp::mActive);
    if (powerUp != mPowerUps.end())
        *powerUp = PowerUp(this, kind, x, y, &trail, &mParticles, path, nullptr, 0);
}

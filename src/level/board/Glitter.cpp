// The small particles that keep the board alive while nothing happens.
#include "level/GameBoard.h"

#include "framework/PCImage.h"
#include "level/Jewels.h"
#include "platform/Chance.h"
#include "shell/Particles.h"
#include "shell/Resources.h"

#include <algorithm>
#include <string_view>

namespace {

// The highlights of the frame.
constexpr std::array mUISparklesX{21,  86,  199, 339, 730, 731, 746, 791, 641, 732, 21, 92, 13,  51,
                                  766, 797, 793, 725, 130, 28,  85,  517, 63,  54,  55, 70, 231, 115};
// Paired by index with the list above, so the first highlight is at (21, 41). UISparklesUpdate()
// draws its index from the length of the X list alone, so a point must be added to or removed from
// both lists at the same place.
constexpr std::array mUISparklesY{41,  25,  117, 6,   6,   163, 115, 171, 424, 163, 464, 485, 527, 589,
                                  495, 537, 555, 590, 141, 163, 177, 486, 539, 529, 542, 539, 441, 468};

// One row serves two searches: AddPieceGlitter() finds it by the piece's name, AddSlotGlitter() by
// the kind of the slot. Apart from gold, the slot's tint is the brighter one.
struct GemTint {
    std::string_view pieceName;
    int slotKind;
    Tint ofPiece;
    Tint ofSlot;
};
constexpr std::array<GemTint, 6> kGemTints{{
    {"Gold", SLOT_GOLD, {255, 216, 0}, {255, 216, 0}},
    {"Amethyst", SLOT_AMETHYST, {192, 0, 192}, {255, 64, 255}},
    {"Emerald", SLOT_EMERALD, {0, 192, 0}, {0, 255, 0}},
    {"Sapphire", SLOT_SAPPHIRE, {96, 128, 224}, {64, 164, 255}},
    {"Ruby", SLOT_RUBY, {192, 0, 0}, {255, 64, 64}},
    {"Moonstone", SLOT_MOONSTONE, {0, 192, 192}, {0, 255, 255}},
}};

void Light(AnimationParticle& glitter, Tint tint, float animationSpeed)
{
    glitter.setColor(tint.r, tint.g, tint.b);
    glitter.setAnimationSpeed(animationSpeed);
    glitter.setAdditive(true);
}

// Small pieces glitter the least, whatever they are.
bool ShedsGlitter(const Grid& piece)
{
    if (piece.mFilledCount <= 2)
        return OneIn(piece.mFilledCount == 1 ? 4 : 3);
    // Among larger pieces the plain ones shed more: one chance in two, against one in three for
    // the others.
    return OneIn(piece.mPieceType != PIECE_PLAIN ? 3 : 2);
}

// The glitter of a larger piece lasts longer.
float GlitterSpeed(const Grid& piece)
{
    if (piece.mFilledCount <= 2)
        return piece.mFilledCount == 1 ? 0.27f : 0.22f;
    // One shape gets the slowest animation, and its number depends on the grid: 9 on diamonds, 7
    // elsewhere.
    return piece.mShape == (piece.mType == GRID_DIAMONDS ? 9 : 7) ? 0.12f : 0.15f;
}

} // namespace

void GameBoard::UISparklesUpdate()
{
    // One call in 40 on average adds a sparkle, so the pace depends on how often this is called.
    if (!OneIn(40))
        return;
    const int point = Rand(static_cast<int>(mUISparklesX.size()));
    mParticles
        .spawn<AnimationParticle>(mUISparklesX[point], mUISparklesY[point], Either(&mSparkle3Anim, &mSparkle4Anim))
        .setAdditive(true);
}

// Most of her sparkles sink at first and then rise.
void GameBoard::AddFairyParticle()
{
    // The offset runs from -15 to 24 across and from -70 to 69 down, so the sparkles lean a little
    // to the right of her middle.
    const int x = mFairy.mX + IMAGE_FAIRY_BODY->GetCelWidth() / 2 + Rand(40) - 15;
    const int y = mFairy.mY + IMAGE_FAIRY_BODY->GetCelHeight() / 2 + Rand(140) - 70;
    // Drawn once for both vectors, so that a sparkle stays on the side it started towards.
    const float sideways = Either(-1, 1);
    const float down = OneIn(10) ? -1 : 1;
    auto& sparkle = mParticles.spawn<MovingAnimationParticle>(x, y, &mFairyParticleAnim);
    // With down at 1 the vertical speed goes from between 0.1 and 0.2 to between -0.3 and -0.55.
    // As y grows downwards, the later rise is stronger than the first sinking.
    sparkle.setSrcVector({sideways * Rand(0.25f), down * (Rand(0.1f) + 0.1f)});
    sparkle.setDstVector({sideways * Rand(0.6f), -down * (Rand(0.25f) + 0.3f)});
    Light(sparkle, {255, 255, 192}, 0.13f + Rand(0.05f));
}

void GameBoard::AddPieceGlitter(const Grid& piece)
{
    if (!ShedsGlitter(piece))
        return;
    const auto [c, s] = RandomDirection();
    const Point centre = CentreOf(BoxOf(piece));
    // Places the glitter at 0.3 to 0.85 of the way from the middle to the edge. For a piece 100
    // wide that is 15 to 42.5 pixels sideways when c is 1.
    const Vector2 at{centre.x + c * (Rand(0.55f) + 0.3f) * piece.mWidth / 2,
                     centre.y + s * (Rand(0.55f) + 0.3f) * piece.mHeight / 2};
    // A held piece sheds into another layer than a resting one, because the two are not drawn at
    // the same depth.
    auto& glitter =
        (piece.mHeld ? mParticles2 : mParticles3).spawn<MovingAnimationParticle>(at.x, at.y, &mFairyParticleAnim);
    // Each term has the sign of c or s, so the glitter drifts outwards, and the second vector is
    // about half the first, so it slows down. This relies on Rand() keeping the sign of a negative
    // argument.
    glitter.setSrcVector({c / 11 + Rand(c / 7), s / 12 + Rand(s / 8)});
    glitter.setDstVector({c / 20 + Rand(c / 14), s / 24 + Rand(s / 16)});
    glitter.mSubPixel = true;
    // A name that is not in the table is no error: the glitter then takes the default Tint.
    const auto tint = std::ranges::find(kGemTints, std::string_view(piece.mName), &GemTint::pieceName);
    Light(glitter, tint != kGemTints.end() ? tint->ofPiece : Tint{}, GlitterSpeed(piece));
}

void GameBoard::AddSlotGlitter(const Cell& slot)
{
    const auto [c, s] = RandomDirection();
    const Point centre = CentreOf(BoxOf(mPuzzle, slot));
    // A fraction of half the slot: 0.35 to 0.65 on a diamond grid, 0.25 to 0.5 on the others. In a
    // slot 40 wide the latter is 5 to 10 pixels.
    const float reach = mGridType == GRID_DIAMONDS ? Rand(0.3f) + 0.35f : Rand(0.25f) + 0.25f;
    auto& glitter = mParticles.spawn<MovingAnimationParticle>(
        centre.x + c * reach * slot.mWidth / 2, centre.y + s * reach * slot.mHeight / 2, &mFairyParticleAnim);
    glitter.setSrcVector({c / 16 + Rand(c / 14), s / 20 + Rand(s / 16)});
    // Without a fixed part the final speed can be close to zero, so slot glitter may almost come
    // to rest.
    glitter.setDstVector({Rand(c / 16), Rand(s / 20)});
    const auto tint = std::ranges::find(kGemTints, slot.mContent, &GemTint::slotKind);
    Light(glitter, tint != kGemTints.end() ? tint->ofSlot : Tint{}, 0.4f);
}

// The meter bubbles twice as much when it is nearly full.
void GameBoard::AddMeterBubble()
{
    // Tested on every tenth tick, and not at all below a fill of 6. The chance is 1 in 8; a
    // glowing meter adds a second draw, which makes it 15 in 64, just under double.
    if (mMeterFill < 6 || mTickCount % 10 != 0 || !(OneIn(8) || (mMeterGlow != 0 && OneIn(8))))
        return;
    // At most 0.05 to either side. The end vector uses the opposite sign, so a bubble sways one
    // way and then back while it rises.
    const float drift = (Rand(0.2f) - 0.1f) * 0.5f;
    const Vector2 at{38 + Rand(50.f), 449 + Rand(3.f)};
    const int cel = Rand(3);
    auto& bubble = mParticles4.spawn<MovingFadingParticle>(at.x, at.y, IMAGE_PARTICLE_BUBBLES, cel);
    bubble.setSrcVector(drift, -0.2f - Rand(0.1f));
    bubble.setDstVector(-drift, -0.1f - Rand(0.05f));
    bubble.setSpeed(0.2f + Rand(0.3f));
    bubble.mSubPixel = true;
}

// While the value is being counted up, the bar also fizzes at its tip.
void GameBoard::AddProgressBubbles(float barWidth, bool counting)
{
    const auto addBubble = [this](float x) {
        const float y = 64 + Rand(14.f);
        auto& bubble = mParticles.spawn<FadingParticle>(x, y, IMAGE_PARTICLE_BUBBLES_SMALL, Rand(3));
        bubble.setFadeInAndOut(true);
        bubble.setSpeed(3);
        bubble.setAdditive(true);
    };
    const float fullWidth = IMAGE_UI_PROGRESSBAR_FILL->GetWidth();
    if (!counting) {
        // The fill ends at 150 + barWidth. A bar of 100 puts bubbles between x = 158 and its tip
        // at 250; a bar that is too wide is cut to the image. The limit of 12 keeps the range
        // given to Rand() above zero.
        if (barWidth > 12 && OneIn(3))
            addBubble(158 + Rand(std::min(barWidth, fullWidth) - 8));
    } else if (barWidth < fullWidth && OneIn(2)) {
        // These bubbles sit right at the tip. They thin out by half for the last ten points and
        // stop when nothing is left to count.
        if (barWidth > 8 && (mValueToCount > 10 || (mValueToCount > 0 && OneIn(2))))
            addBubble(150 + barWidth);
        // Independent of the bubble at the tip, so one call can add both.
        if (barWidth > 16 && OneIn(2))
            addBubble(156 + Rand(barWidth - 8));
    }
}

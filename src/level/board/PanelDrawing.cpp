// The frame around the jewelry: its labels, numbers, hearts, coins, amulets and tools.
#include "level/GameBoard.h"

#include "framework/AlphaButton.h"
#include "framework/DrawScopes.h"
#include "framework/Graphics.h"
#include "framework/ImageFont.h"
#include "level/Jewels.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Tint kGold{247, 210, 4};
constexpr Tint kCream{254, 236, 194};
constexpr Tint kBlack{0, 0, 0};

constexpr std::array gCoinsDelta{0, -2, 2, 1, -3, -1, -4, 2}; // makes the stack look hand-built
constexpr int kCoinsPerPicture = 20;
constexpr int kWidestCoinCount = 56;

struct AmuletLook {
    PCImage* const* image;
    PCImage* const* glow;
    Point place;
};
constexpr std::array<AmuletLook, kEnemyKindCount> kAmuletLooks{{
    {&IMAGE_UI_AMUELTE_THIEF, &IMAGE_UI_AMUELTE_THIEF_GLOW, {363, 570}},
    {&IMAGE_UI_AMULETE_WITCH, &IMAGE_UI_AMULETE_WITCH_GLOW, {396, 569}},
    {&IMAGE_UI_AMULETE_DRAGON, &IMAGE_UI_AMULETE_DRAGON_GLOW, {433, 568}},
}};
constexpr int kAmuletGlowMargin = 10;

void SetPen(Graphics* g, ImageFont* font, Tint color, int alpha = 255)
{
    g->SetFont(font);
    g->SetColor(color.r, color.g, color.b, alpha);
}

void WriteCentred(Graphics* g, std::string_view text, int x, int y)
{
    g->WriteString(text, x, y, -1, ALIGN_CENTER);
}

// From 1.
void DrawHeart(Graphics* g, int place)
{
    g->DrawImage(IMAGE_UI_HEART, 553 + 31 * (place - 1), 576);
}

// Keeps the goal from jittering while the value beside it counts.
int Steadied(int width)
{
    return width % 10 == 5 ? width : (width + 4) / 10 * 10;
}

void DrawAmulet(Graphics* g, const AmuletLook& look, const AmuletSlot& slot)
{
    const auto [x, y] = look.place;
    if (slot.mGlow > 0) {
        const Tinted faded(g, slot.mGlow);
        g->DrawImage(*look.glow, x - kAmuletGlowMargin, y - kAmuletGlowMargin);
    }
    g->DrawImage(*look.image, x, y);
    const Additive additive(g);
    if (slot.mGlow > 0) {
        const Tinted faded(g, slot.mGlow);
        g->DrawImage(*look.image, x, y);
    }
    if (slot.mHover)
        g->DrawImage(*look.image, x, y);
}

} // namespace

void GameBoard::Draw3DBG(Graphics* g)
{
    g->DrawImage(mBackground, 0, 0);
    g->DrawImage(IMAGE_UI_JEWLERY_VALUE_COINS, 251, 103);

    const LevelRecord& record = mApp->mLevelRecords[mLevel - 1];
    SetPen(g, FONT_AURIOL12, kGold);
    if (record.mName2[0] != '\0') {
        WriteCentred(g, record.mName1, 195, 34);
        WriteCentred(g, record.mName2, 225, 50);
    } else {
        WriteCentred(g, record.mName1, 207, 43);
    }
    WriteCentred(g, "Jewelry Value", 288, 102);
    WriteCentred(g, "Level", 171, 591);
    WriteCentred(g, "Lives", 523, 591);
    SetPen(g, FONT_AURIOL12, kGold, mGameMode == GAME_MODE_RELAXED ? 128 : 255);
    WriteCentred(g, "Amulets", 318, 591);
    SetPen(g, FONT_AURIOL14, kCream);
    WriteCentred(g, std::to_string(mLevel), 215, 591);

    const bool showsLostHeart = mLivesBlinkTicks != 0 && mLivesBlinkOn;
    for (int place = 1; place <= mLives + showsLostHeart; ++place)
        DrawHeart(g, place);
}

std::array<DrawnBox, 3> GameBoard::DrawPanels(Graphics* g) const
{
    std::array<DrawnBox, 3> parts;
    g->TakeDrawnBox();
    SetPen(g, FONT_AURIOL12, kBlack);
    DrawInfo(g, 729, 459, 466);
    parts[0] = g->TakeDrawnBox();

    const int barWidth = static_cast<int>(std::min<float>(ProgressBarWidth(), IMAGE_UI_PROGRESSBAR_FILL->GetWidth()));
    if (barWidth > 0)
        g->DrawImage(IMAGE_UI_PROGRESSBAR_FILL, 152, 60, FRect(0, 0, barWidth, 23));
    g->DrawImage(IMAGE_UI_PROGRESSBAR, 152, 60);
    parts[1] = g->TakeDrawnBox();
    DrawPurse(g);
    parts[2] = g->TakeDrawnBox();
    return parts;
}

// In the current pen: the name above the value, or alone on a line of its own.
void GameBoard::DrawInfo(Graphics* g, int x, int nameY, int aloneY) const
{
    WriteCentred(g, mInfoName, x, mInfoValue != 0 ? nameY : aloneY);
    if (mInfoValue != 0 && !mInfoName.empty())
        WriteCentred(g, std::to_string(mInfoValue), x, nameY + 17);
}

void GameBoard::DrawPurse(Graphics* g) const
{
    const int coins = mPurse.mCoins;
    const int stacked = std::clamp<int>(coins / kCoinsPerPicture, coins > 0, gCoinsDelta.size());
    for (int i = 0; i < stacked; ++i)
        g->DrawImage(IMAGE_UI_COIN, 743 + gCoinsDelta[i], 64 - 5 * i);

    const std::string text = std::to_string(coins);
    const int width = FONT_AURIOL14->StringWidth(text.c_str(), false);
    if (width > kWidestCoinCount)
        FONT_AURIOL14->SetTemporaryScale(static_cast<float>(kWidestCoinCount) / width);
    SetPen(g, FONT_AURIOL14, kCream);
    WriteCentred(g, text, 759, 23);
    if (width > kWidestCoinCount)
        FONT_AURIOL14->RestoreScale();
}

void GameBoard::DrawValue(Graphics* g) const
{
    const std::string value = std::to_string(mValueShown);
    SetPen(g, FONT_AURIOL12, kCream);
    g->WriteString(value, 274, 118);
    SetPen(g, FONT_AURIOL9, kCream);
    g->WriteString("/" + std::to_string(mGoalValue), 279 + Steadied(FONT_AURIOL12->StringWidth(value.c_str(), false)),
                   118);
}

void GameBoard::DrawAmulets(Graphics* g) const
{
    for (int kind = 0; kind < kEnemyKindCount; ++kind) {
        const AmuletLook& look = kAmuletLooks[kind];
        if (mAmulets[kind] && mAmuletsLocked) {
            const Tinted forbidden(g, 255, 0, 0, 128);
            g->DrawImage(*look.image, look.place.x, look.place.y);
        } else if (mAmulets[kind]) {
            DrawAmulet(g, look, mAmuletSlots[kind]);
        }
    }
}

void GameBoard::DrawTools(Graphics* g) const
{
    struct Tool {
        AlphaButton* button;
        bool locked;
        int uses;
        PCImage* lockedImage;
        Point glowAt;
        Point usesAt;
    };
    const std::array<Tool, kToolCount> tools{{
        {mPolisherButton, mPolisherLocked, mPolisherUses, IMAGE_POLISHER_BUTTON_DISABLED, {151, 458}, {152, 483}},
        {mCarverButton, mCarverLocked, mCarverUses, IMAGE_CARVER_BUTTON_DISABLED, {216, 468}, {217, 492}},
        {mFillerButton, mFillerLocked, mFillerUses, IMAGE_FILLER_BUTTON_DISABLED, {632, 456}, {633, 481}},
    }};
    DrawButton(g, mMenuButton);
    // The filler first and the polisher last, so that where two buttons overlap the left one lies on top.
    for (auto tool = tools.rbegin(); tool != tools.rend(); ++tool)
        tool->locked ? g->DrawImage(tool->lockedImage, tool->button->mX, tool->button->mY)
                     : DrawButton(g, tool->button);
    g->DrawImage(IMAGE_POINTER_BUTTON_OVER, mPointerButton->mX, mPointerButton->mY);
    DrawButton(g, mPointerButton);

    for (int i = 0; i < kToolCount; ++i) {
        if (mToolGlow[i] > 0) {
            const Tinted warm(g, 255, 224, 128,
                              static_cast<int>(mToolGlow[i] * (std::sin(mPhase) * 0.2f + 0.8f) * 255));
            const Additive additive(g);
            g->DrawImageCentered(IMAGE_TOOL_GLOW, tools[i].glowAt.x, tools[i].glowAt.y);
        }
    }
    SetPen(g, FONT_TAHOMA8B, Tint{});
    for (const Tool& tool : tools)
        if (!tool.locked)
            WriteCentred(g, "x" + std::to_string(tool.uses), tool.usesAt.x, tool.usesAt.y);
}

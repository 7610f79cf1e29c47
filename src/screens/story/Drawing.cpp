#include "screens/Story.h"

#include "framework/AlphaButton.h"
#include "framework/DrawScopes.h"
#include "framework/PCImage.h"
#include "level/Codes.h"
#include "level/PowerUp.h"
#include "screens/common/Lettering.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr Tint kTitleInk{130, 6, 0};

void DrawCrossFade(Graphics* g, PCImage* first, PCImage* second, float alpha)
{
    if (alpha < 255)
        g->DrawImage(first, 0, 0);
    const Tinted fading(g, 255, 255, 255, static_cast<int>(alpha));
    g->DrawImage(second, 0, 0);
}

} // namespace

void Story::Draw(Graphics* g)
{
    g->BeginStillLayer(mBackdropLayer, !IsLeaving());
    DrawBackdrop(g);
    DrawLettering(g);
    g->EndStillLayer();
    g->BeginStillLayer(mScrollLayer, !IsLeaving() && ScrollIsStill());
    if (IsWedding())
        DrawWeddingScroll(g);
    else if (mIndex != STORY_MINI_GAME && !IsOpening(kLetteringPage))
        DrawScroll(g);
    g->EndStillLayer();
    DrawJewelries(g);
    mParticles.draw(g);
    DrawOverlay(g);
}

void Story::DrawOverlay(Graphics* g)
{
    if (mFade >= 255)
        return;
    g->SetColor(0, 0, 0, 255 - static_cast<int>(mFade));
    g->FillRect(0, 0, GetWidth(), GetHeight());
    SetInk(g, kWhite);
}

void Story::DrawBackdrop(Graphics* g) const
{
    if (mIndex == STORY_MINI_GAME) {
        g->DrawImage(MINIGAME, 0, 0);
    } else if (mIndex == STORY_OPENING) {
        g->DrawImage(mPage < kLetteringPage ? STORYBG : STORYBG2, 0, 0);
    } else if (IsWedding()) {
        g->DrawImage(WEDDING, 0, 0);
    } else if (mCastleTint > 0 && mBackAlpha == 255) {
        const int grey = static_cast<int>(mCastleTint);
        const Tinted dusk(g, grey, grey, grey, 255);
        g->DrawImage(ENTRANCE_CASTLE_2, 0, 0);
    } else if (mIndex == STORY_CASTLE_ANNOUNCEMENT || mIndex == STORY_FINALE) {
        DrawCrossFade(g, ENTRANCE_CASTLE, ENTRANCE_CASTLE_2, mBackAlpha);
    } else if (IsResult(mIndex)) {
        DrawCrossFade(g, LEAVE_VILLAGE, LEAVE_VILLAGE_2, mBackAlpha);
    } else {
        DrawCrossFade(g, ENTRANCE_VILLAGE, ENTRANCE_VILLAGE_2, mBackAlpha);
    }
}

// The pages that are a picture of words.
void Story::DrawLettering(Graphics* g) const
{
    const std::array<PCImage*, kMiniGameLetterings> miniGameLetterings{MINIGAME_TEXT,  MINIGAME_TEXT1, MINIGAME_TEXT2,
                                                                       MINIGAME_TEXT3, MINIGAME_TEXT4, MINIGAME_TEXT5};
    PCImage* lettering = nullptr;
    if (mIndex == STORY_MINI_GAME)
        lettering = miniGameLetterings[mTextPicture];
    else if (IsFinaleResult())
        lettering = WEDDING_STORY;
    else if (mIndex == STORY_OPENING && mPage >= kLetteringPage)
        lettering = STORY4;
    if (!lettering)
        return;
    const Tinted fading(g, 255, 255, 255, static_cast<int>(mPictureAlpha));
    g->DrawImage(lettering, (GetWidth() - lettering->GetWidth()) / 2, (GetHeight() - lettering->GetHeight()) / 2 - 30);
}

void Story::DrawScroll(Graphics* g)
{
    const float scale = mScrollScale;
    const float top = mScrollY + mSwing;
    const auto drawPart = [&](PCImage* part, float dx, float dy, float drop = 0) {
        g->DrawImageScaledF(part, mScrollX + dx * scale, top + dy * scale + drop, scale, scale, 0, 0);
    };
    const Tinted fading(g, 255, 255, 255, static_cast<int>(mScrollAlpha));
    const bool isRoyal = mIndex != STORY_OPENING || mPage == kProclamationPage;

    if (mUnroll < kUnrollReadable)
        g->SetClipRect(0, static_cast<int>(top + 267 * scale), GetWidth(), static_cast<int>(mUnroll + 85 * scale));
    drawPart(SCROLL, -5, 500);
    if (mScrollOpen) {
        if (mIndex == STORY_OPENING)
            DrawOpeningPage(g);
        else if (IsAnnouncement(mIndex))
            DrawAnnouncement(g);
        else
            DrawResult(g);
        DrawContinueButton(g);
    }
    g->ClearClipRect();

    drawPart(SCROLL_TOP, 0, 396);
    if (!isRoyal) {
        drawPart(SCROLL_TOP_HEADLINE, -8, 255);
        drawPart(HEADLINE_VELLAMONT, -6, 256);
    }
    drawPart(SCROLL_BOTTOM, 0, 330, std::min(mUnroll, kUnrollReadable));
    if (mScrollOpen && isRoyal)
        DrawSeal(g);
}

void Story::DrawOpeningPage(Graphics* g) const
{
    const int alpha = static_cast<int>(mScrollAlpha);
    if (mPage == 1) {
        g->DrawImage(STORY1, 383, 283);
        g->SetFont(FONT_AURIOL14);
        SetInk(g, kTitleInk, alpha);
        Write(g, mHeadings[0], 395, 130, ALIGN_CENTER);
    } else if (mPage == 2) {
        g->DrawImage(STORY2, 430, 146);
        g->DrawImage(STORY2_1, 229, 335);
    } else if (mPage == 3) {
        g->DrawImage(STORY3, 196, 116);
    }
    g->SetFont(FONT_AURIOL11);
    SetInk(g, kInk, alpha);
    WriteWrapped(g, mBody, 240, 130, 320);
}

void Story::DrawAnnouncement(Graphics* g) const
{
    g->SetFont(FONT_AURIOL11);
    SetInk(g, kInk, static_cast<int>(mScrollAlpha));
    for (int line = 0; line < 3; ++line)
        Write(g, mHeadings[line], 400, 115 + 15 * line, ALIGN_CENTER);
    WriteWrapped(g, mBody, 235, 165, 330);
}

void Story::DrawResult(Graphics* g) const
{
    const int alpha = static_cast<int>(mScrollAlpha);
    const bool finale = mIndex == STORY_FINALE;
    SetInk(g, kWhite, alpha);
    if (mOutcome == CONTEST_WON) {
        g->DrawImageCel(CONTEST_MEDALS, 375, 243, std::max(mMedals - 1, 0));
        g->DrawImage(CONTEST_GOLD_COINS, 330, finale ? 335 : 324);
    } else {
        g->DrawImage(CONTEST_GOLD_COINS, 330, finale ? 282 : 270);
    }
    g->SetFont(FONT_AURIOL11);
    SetInk(g, kInk, alpha);
    WriteWrapped(g, mBody, 200, 110, 400, ALIGN_CENTER);
}

// The ribbon's tail lies folded up on the parchment, and falls over the roller as the scroll comes fully open.
void Story::DrawSeal(Graphics* g) const
{
    constexpr float kFallStart = 380;
    constexpr float kFallLength = 82;

    const int shift = mIndex == STORY_OPENING ? -20 : 0;
    if (mUnroll < kUnrollReadable)
        g->SetClipRect(0, 0, GetWidth(), static_cast<int>(mUnroll + mSwing + 291));
    g->DrawImage(SIGIL_TOP, 506 + shift, 397);

    const float hang = std::max(mUnroll - kFallStart, 0.0f) / kFallLength - 1; // -1 points straight up
    g->DrawImageScaledF(SIGIL_BOTTOM, 498 + shift + SIGIL_BOTTOM->GetWidth() / 2.0f,
                        504 + hang * SIGIL_BOTTOM->GetHeight() / 2, 1, hang, 0, 0);
    g->ClearClipRect();
}

void Story::DrawWeddingScroll(Graphics* g)
{
    constexpr int kRollerOverlap = 18;

    const int alpha = static_cast<int>(mScrollAlpha);
    const int left = static_cast<int>(mScrollX - mWeddingWidth / 2);
    const int right = static_cast<int>(mScrollX + mWeddingWidth / 2);
    const int top = static_cast<int>(mScrollY);
    const Tinted fading(g, 255, 255, 255, alpha);

    if (mWeddingWidth < kWeddingScrollWidth)
        g->SetClipRect(left, 0, right - left, GetHeight());
    g->DrawImage(WEDDING_SCROLL, static_cast<int>(mScrollX) - WEDDING_SCROLL->GetWidth() / 2, top);
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kInk, alpha);
    if (mPage < kFarewellPage)
        WriteWrapped(g, mHeadings[mPage - kWeddingPage], 108, 498, 470);
    else
        WriteWrapped(g, mHeadings[2] + "\n" + mHeadings[3] + "\n\n" + mHeadings[4], 90, 505, 480, ALIGN_CENTER);
    DrawContinueButton(g);
    g->ClearClipRect();

    g->DrawImage(WEDDING_SCROLL_LEFT, left - WEDDING_SCROLL_LEFT->GetWidth() + kRollerOverlap, top - 2);
    g->DrawImage(WEDDING_SCROLL_RIGHT, right - kRollerOverlap, top + 2);
}

// Leaves the colour at the scroll's white.
void Story::DrawContinueButton(Graphics* g)
{
    SetInk(g, kWhite, static_cast<int>(mScrollAlpha));
    mContinueButton->draw(g);
}

void Story::DrawJewelries(Graphics* g) const
{
    struct Worn {
        PCImage* picture;
        int x, y;
    };
    const std::array<Worn, kWeddingJewelryCount> worn{{{WEDDING_JEWELRY1, 383, 233},
                                                       {WEDDING_JEWELRY2, 473, 74},
                                                       {WEDDING_JEWELRY3, 428, 133},
                                                       {WEDDING_JEWELRY4, 444, 110},
                                                       {WEDDING_JEWELRY5, 434, 55},
                                                       {WEDDING_JEWELRY6, 408, 209}}};
    for (int i = 0; i < kWeddingJewelryCount; ++i) {
        if (mJewelries[i].mAlpha > 0) {
            const Tinted fading(g, 255, 255, 255, static_cast<int>(mJewelries[i].mAlpha));
            g->DrawImage(worn[i].picture, worn[i].x, worn[i].y);
        }
    }
    for (const WeddingJewelry& jewelry : mJewelries) {
        if (jewelry.mPowerUp && jewelry.mPowerUp->mActive)
            jewelry.mPowerUp->Draw(g);
    }
}

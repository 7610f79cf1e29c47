#include "screens/HighScores.h"

#include "framework/PCImage.h"
#include "platform/Utilities.h"
#include "screens/common/Lettering.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

constexpr int kHeadingY = 188;
constexpr int kRowHeight = 21;
constexpr int kMedalDrop = 9; // from the top of a row to the top of its medal
constexpr int kPlaceX = 222;
constexpr int kNameX = 235;
constexpr int kNameWidth = 138;
constexpr int kLevelX = 469;
constexpr int kScoreX = 577;

void WriteEntry(Graphics* g, const HiscoreEntry& entry, int place, int offset)
{
    const int y = kHeadingY + kRowHeight * place + 24 + offset;
    WriteName(g, FONT_AURIOL12, UTF8ToExtendedASCII(entry.mName), kNameX + offset, y, kNameWidth, ALIGN_LEFT);
    Write(g, std::to_string(place + 1) + ".", kPlaceX + offset, y, ALIGN_CENTER);
    Write(g, std::to_string(entry.mLevel), kLevelX + offset, y, ALIGN_CENTER);
    Write(g, std::to_string(entry.mScore), kScoreX + offset, y, ALIGN_RIGHT);
}

} // namespace

// All but the new entry's pulsing words is shown from one picture while it stays the same. Once the scroll is open,
// those words lie clear of all that is drawn after them, and are drawn over the picture instead.
void HighScores::Draw(Graphics* g)
{
    const int pulsing = mNewPlace >= 0 && mShownTable == mMode && mUnroll >= kUnrolled ? mNewPlace : -1;
    g->BeginStillLayer(mBackdropLayer);
    g->DrawImage(LEAVE_VILLAGE_2, 0, 0);
    if (mUnroll < kUnrolled)
        g->SetClipRect(0, static_cast<int>(mScrollY) + 267, GetWidth(), static_cast<int>(mUnroll) + 85);
    g->DrawImageCenteredF(SCROLL, mScrollX - 5, mScrollY + 500);
    DrawHeadings(g);
    for (int place = 0; place < kHiscorePlaces; ++place)
        DrawRow(g, place, place != pulsing);
    DrawButtons(g);
    g->ClearClipRect();
    DrawRollers(g);
    g->EndStillLayer();
    if (pulsing >= 0)
        DrawRowWords(g, pulsing);
}

void HighScores::DrawHeadings(Graphics* g) const
{
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kInk);
    Write(g, "Game Mode", 400, 132, ALIGN_CENTER);
    SetInk(g, {168, 46, 40});
    Write(g, kGameModeNames[mShownTable], 400, 155, ALIGN_CENTER);

    g->SetFont(FONT_AURIOL11);
    SetInk(g, kInk);
    Write(g, "Name", kNameX, kHeadingY);
    Write(g, "Ranking", 390, kHeadingY, ALIGN_CENTER);
    Write(g, "Level", 465, kHeadingY, ALIGN_CENTER);
    Write(g, "Score", 575, kHeadingY, ALIGN_RIGHT);
}

void HighScores::DrawRow(Graphics* g, int place, bool words) const
{
    const HiscoreEntry& entry = *mApp->hiscorePost(mShownTable, place);
    SetInk(g, {44, 42, 2}, 32);
    WriteEntry(g, entry, place, 1);
    if (words)
        DrawRowWords(g, place);

    // A medal is as tall as a row and sits level with the row's text; the zigzag keeps neighbours apart.
    const int medalCentre = place % 2 == 0 ? 386 : 402;
    if (entry.mRanking >= 1)
        g->DrawImageCel(HIGH_SCORES_MEDALS, medalCentre - HIGH_SCORES_MEDALS->GetCelWidth(0) / 2,
                        kHeadingY + kRowHeight * place + kMedalDrop, entry.mRanking - 1);
}

// Over their shadow.
void HighScores::DrawRowWords(Graphics* g, int place) const
{
    if (place == mNewPlace && mShownTable == mMode)
        g->SetColor(176 - mPulse, 46, 40, 255);
    else
        g->SetColor(168 - 6 * place, 46 - 2 * place, 40 - 3 * place, 255);
    WriteEntry(g, *mApp->hiscorePost(mShownTable, place), place, 0);
}

void HighScores::DrawRollers(Graphics* g) const
{
    g->DrawImageCenteredF(SCROLL_TOP, mScrollX, mScrollY + 396);
    g->DrawImageCenteredF(SCROLL_TOP_HEADLINE, mScrollX - 8, mScrollY + 255);
    g->DrawImageCenteredF(HEADLINE_HIGH_SCORES, mScrollX - 6, mScrollY + 259);
    g->DrawImageCenteredF(SCROLL_BOTTOM, mScrollX, mScrollY + 330 + std::min(mUnroll, kUnrolled));
}

/*
 * Paints the map screen from back to front: the map with its dots, captions and player panel in
 * one layer, then particles, balloon, the panel of the hovered level and the buttons. It reads the
 * state that loading, input and ticks have set and changes none of the journey's values. Levels
 * count from 1 while the arrays behind them count from 0, hence the many indices of level - 1.
 * Raised lettering is written twice through one helper, shadow first, so that the face covers it.
 */
#include "screens/GameMap.h"

#include "framework/DrawScopes.h"
#include "framework/PCImage.h"
#include "level/Difficulty.h"
#include "platform/Utilities.h"
#include "screens/common/Lettering.h"
#include "screens/map/MapDots.h"
#include "shell/GameApp.h"
#include "shell/Resources.h"

namespace {

constexpr Tint kBrown{113, 57, 11};
constexpr Tint kShadow{44, 18, 7};
constexpr Tint kPaleGold{250, 213, 124};
constexpr Tint kGold{236, 186, 66};
constexpr Tint kDarkGold{219, 162, 9};

constexpr int kMedalCount = 7;

// Calls write(offset) for the shadow and again for the face, which lies `depth` up and to the left.
template <typename Writer>
void Embossed(Graphics* g, Tint shadow, Tint face, int depth, Writer write)
{
    SetInk(g, shadow);
    write(0);
    SetInk(g, face);
    write(-depth);
}

void DrawMedals(Graphics* g, int won)
{
    for (int medal = 0; medal < kMedalCount; ++medal) {
        const int x = 208 + 26 * medal;
        // The medals won fill the row from the left, and empty holders take the rest. The places
        // are 26 apart, from x 208 to 364.
        if (medal < won)
            g->DrawImageCel(MEDALS, x + 1, 520, medal);
        else
            g->DrawImage(MEDALS_HOLDER, x, 520);
    }
}

} // namespace

void GameMap::Draw(Graphics* g)
{
    if (mZoom > 1)
        g->SetScale(mZoom, mZoom, mZoomX, mZoomY);

    // Whether the screen is leaving is passed along, because the map may then be zooming. What is
    // drawn after EndStillLayer lies on top of the layer.
    g->BeginStillLayer(mBackdropLayer, !IsLeaving());
    g->DrawImage(GAMEMAP, 0, 0);
    for (int level = 1; level <= kLevelCount; ++level)
        DrawDot(g, level);
    DrawCaptions(g);
    DrawHint(g);
    DrawPlayerPanel(g);
    g->EndStillLayer();
    mParticles.draw(g);
    if (mBalloon)
        mBalloon->draw(g);
    if (mHoverLevel != 0 && mTransitionState == TRANSITION_IDLE)
        DrawHoveredLevel(g);
    DrawButtons(g);

    // The scale is lifted before the overlay, so that the overlay covers the screen at its normal
    // size even when the map is zoomed.
    g->ResetScale();
    DrawOverlay(g);
}

// A played dot shows cel 1 while its best value is below the goal mark of this game mode, and cel
// 0 from the mark on. Levels not yet played show a shadow with an empty dot over it, tinted blue
// if they have a time limit.
void GameMap::DrawDot(Graphics* g, int level) const
{
    const MapDot dot = DotOf(level);
    const LevelRecord& record = mApp->mLevelRecords[level - 1];
    const int y = dot.isDiamond ? dot.y - 1 : dot.y;

    if (IsPlayed(level)) {
        const int cel = mBestValues[level - 1] < GoalMark(record.mGoal, level, mGameMode) ? 1 : 0;
        g->DrawImageCel(dot.played, dot.x, y, cel);
        if (level == mHoverLevel) {
            // The same cel is added on top of itself with the pulsing alpha, so the dot brightens
            // without changing its shape.
            const Additive additive(g);
            const Tinted pulsing(g, 255, 255, 255, mGlowAlpha);
            g->DrawImageCel(dot.played, dot.x, y, cel);
        }
    } else if (record.mTimeLimit > 0) {
        const Tinted contestBlue(g, 86, 203, 232, 255);
        g->DrawImage(dot.shadow, dot.x, y);
        g->DrawImage(dot.empty, dot.x + 1, dot.y + 1);
        // Where the image is translucent, the second pass makes the colour denser.
        g->DrawImage(dot.empty, dot.x + 1, dot.y + 1);
    } else {
        g->DrawImage(dot.shadow, dot.x, y);
        // Declared after the shadow is drawn, because the additive mode lasts to the end of the
        // block and would keep the shadow from darkening anything.
        const Additive additive(g);
        g->DrawImage(dot.empty, dot.x + 1, dot.y + 1);
    }
}

std::string GameMap::LevelTitle(int level) const
{
    const LevelRecord& record = mApp->mLevelRecords[level - 1];
    return std::string(record.mName1) + " " + record.mName2 + " " + std::to_string(level);
}

void GameMap::DrawCaptions(Graphics* g) const
{
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kBrown);
    // After the last level mLevel is one too high to have a record, so the capped level supplies
    // the title.
    Write(g, LevelTitle(CappedLevel()), 143, 135, ALIGN_CENTER);
    if (mMode != MAP_MODE_NEW_JOURNEY)
        Write(g, std::string("Game Mode - ") + kGameModeNames[mGameMode], 143, 150, ALIGN_CENTER);
}

// The finished journey is tested before the returning cases, since it needs its own words whatever
// the mode. Someone coming from the title at or beyond the first store level gets no line at all:
// the New Game button stands at y 497 there, where the line would be.
void GameMap::DrawHint(Graphics* g) const
{
    const auto write = [g](const char* hint, int y) {
        g->SetFont(FONT_AURIOL12);
        Embossed(g, kShadow, kPaleGold, 2, [&](int d) { WriteWrapped(g, hint, 443 + d, y + d, 296, ALIGN_CENTER); });
    };
    if (mMode == MAP_MODE_NEW_JOURNEY)
        write("Let's start your journey to the Castle of Vellamont.", 510);
    else if (mLevel > kLevelCount)
        write("You can start a new game or remake some of your jewelry.", 506);
    else if (mMode == MAP_MODE_RETURNING && mLevel == kFirstStoreLevel)
        write("You can visit the jewel store or continue with the next jewelry.", 506);
    else if (mMode == MAP_MODE_RETURNING)
        write("Let's continue on your journey to the Castle of Vellamont.", 510);
    else if (mLevel < kFirstStoreLevel)
        write("Would you like to start a new game or continue your current game?", 506);
}

void GameMap::DrawPlayerPanel(Graphics* g) const
{
    // The plate is centred on its medals, a little left of the name's centre, so the name is kept to what both share.
    constexpr int kNameWidth = 160;
    constexpr int kCoinsWidth = 52;

    DrawMedals(g, mMedals);
    g->DrawImage(MAP_GOLD, 226, 567);
    g->DrawImage(MAP_HEART, 316, 577);

    // A long score runs further to the right, so label and number start further left: at 306 up to
    // 100,000, at 298 above that, and at 289 above a million.
    const int scoreX = 306 - (mScore > 1'000'000 ? 17 : mScore > 100'000 ? 8 : 0);
    g->SetFont(FONT_AURIOL12);
    Embossed(g, kShadow, kPaleGold, 2, [&](int d) { Write(g, "Score", scoreX - 12 + d, 574 + d, ALIGN_RIGHT); });

    const std::string name = UTF8ToExtendedASCII(mPlayerName.c_str());
    Embossed(g, kShadow, kGold, 2, [&](int d) {
        // The name and the coins vary in length and are held to a width; the score and the lives
        // are written as they are.
        WriteName(g, FONT_AURIOL14, name, 306 + d, 522 + d, kNameWidth, ALIGN_CENTER);
        WriteFitted(g, FONT_AURIOL14, std::to_string(mCoins), 260 + d, 594 + d, kCoinsWidth, ALIGN_LEFT);
        Write(g, std::to_string(mScore), scoreX + d, 576 + d);
        Write(g, "x" + std::to_string(mLives), 361 + d, 594 + d, ALIGN_CENTER);
    });
}

// Needs a hovered level, because the arrays are read at mHoverLevel - 1; Draw sees to that. The
// left column shows the value from this journey, the right one the best value kept by the app.
void GameMap::DrawHoveredLevel(Graphics* g) const
{
    constexpr int kColumnReach = 60;

    const MapDot dot = DotOf(mHoverLevel);
    {
        const Additive additive(g);
        const Tinted pulsing(g, 255, 255, 255, mGlowAlpha);
        g->DrawImageCentered(dot.glow, dot.CentreX(), dot.CentreY());
    }

    const DotPanel panel = PanelOf(dot);
    const int x = panel.CentreX();
    g->DrawImage(BALLON_NORMAL, panel.left, panel.top);
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kBrown);
    Write(g, "Value", x - kColumnReach, panel.top + 70, ALIGN_CENTER);
    Write(g, "Highest", x + kColumnReach, panel.top + 70, ALIGN_CENTER);
    Embossed(g, kBrown, kDarkGold, 1, [&](int d) {
        // The offsets are 0 for the shadow and -1 for the face, so the extra 1 puts the face
        // exactly on the centre line.
        Write(g, LevelTitle(mHoverLevel), x + d + 1, panel.top + 46 + d, ALIGN_CENTER);
        Write(g, std::to_string(mBestValues[mHoverLevel - 1]), x + d - kColumnReach, panel.top + 90 + d, ALIGN_CENTER);
        Write(g, std::to_string(mApp->mBestValue[mHoverLevel - 1]), x + d + kColumnReach, panel.top + 90 + d,
              ALIGN_CENTER);
    });
}

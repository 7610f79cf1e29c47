#include "screens/MainMenu.h"

#include "engine/Engine.h"
#include "framework/BoardScene.h"
#include "framework/DrawScopes.h"
#include "framework/PCImage.h"
#include "platform/BuildSettings.h"
#include "platform/Utilities.h"
#include "screens/common/Lettering.h"
#include "shell/PlayerProfile.h"
#include "shell/Resources.h"

#include <array>
#include <optional>

namespace {

constexpr int kGroundY = 505;
constexpr int kWaterX = 557;
constexpr Tint kWelcomeInk{9, 70, 195};
constexpr int kWelcomeWidth = 160;
constexpr int kWelcomeTop = 229;

void WriteWelcome(Graphics* g, const std::string& name, int left)
{
    if (name.empty()) {
        WriteWrapped(g, "Welcome!", left, 245, kWelcomeWidth, ALIGN_CENTER);
        return;
    }
    const int nameTop = kWelcomeTop + FONT_AURIOL12->GetHeight();
    WriteWrapped(g, "Welcome", left, kWelcomeTop, kWelcomeWidth, ALIGN_CENTER);
    const FittedName line = MainMenu::WelcomeNameLine(name);
    FONT_AURIOL12->SetTemporaryScale(line.scale);
    WriteWrapped(g, line.text, left, nameTop, kWelcomeWidth, ALIGN_CENTER);
    FONT_AURIOL12->RestoreScale();
}

// The parts of the panel's pictures, in their own pixels, that show anything, each with a clear pixel around it; and
// their middles, which need no drawing: the frame's lies under the inner frame once that is opaque, and the glow's is
// clear. Each middle keeps two pixels from the edge of what covers it or from the glow's first colour, for the
// filtering of a scaled picture; software GL pays for every pixel of a picture, clear or covered.
constexpr FRect kFrameShown{19, 4, 308, 353};
constexpr FRect kInnerFrameShown{1, 1, 259, 298};
constexpr FRect kGlowShown{3, 3, 334, 370};
constexpr FRect kFrameUnderInnerFrame{50, 60, 240, 240};
// The inner frame's opaque middle, kept two pixels from the edge of what is opaque, for the filtering.
constexpr FRect kInnerFrameOpaque{13, 28, 235, 245};
constexpr FRect kClearOfGlow{55, 74, 230, 231};
// What the title's picture shows, with a clear pixel around it.
constexpr FRect kTitleLettering{21, 26, 481, 144};
// The same as four bands, each as wide as what its rows show. The shine is drawn only at full size, on whole pixels,
// where a clear pixel of the picture adds nothing and lends nothing to its neighbours.
constexpr std::array<FRect, 4> kTitleShining{{
    {72, 27, 346, 38},
    {22, 65, 479, 44},
    {70, 109, 388, 38},
    {192, 147, 138, 22},
}};

// A part of a picture where it lies when the whole is scaled about its centre.
void DrawScaledPart(Graphics* g, const PCImage* picture, float x, float y, float scale, FRect part)
{
    const float fromCentreX = part.x + part.width / 2 - float(picture->GetWidth()) / 2;
    const float fromCentreY = part.y + part.height / 2 - float(picture->GetHeight()) / 2;
    g->DrawImageScaledF(picture, x, y, scale, scale, part, -fromCentreX, -fromCentreY);
}

// A part of a picture scaled about the picture's centre, without a rectangle inside it, as four bands around that.
void DrawScaledAround(Graphics* g, const PCImage* picture, float x, float y, float scale, FRect shown, FRect hole)
{
    const float right = hole.x + hole.width, bottom = hole.y + hole.height;
    const float shownRight = shown.x + shown.width, shownBottom = shown.y + shown.height;
    const FRect bands[]{{shown.x, shown.y, shown.width, hole.y - shown.y},
                        {shown.x, bottom, shown.width, shownBottom - bottom},
                        {shown.x, hole.y, hole.x - shown.x, hole.height},
                        {right, hole.y, shownRight - right, hole.height}};
    for (const FRect& band : bands)
        DrawScaledPart(g, picture, x, y, scale, band);
}

void DrawRunningWater(Graphics* g, float offset)
{
    g->SetClipRect(kWaterX, kGroundY, MAINMENU_WATER->GetWidth(), MAINMENU_WATER->GetHeight());
    g->DrawImageF(MAINMENU_BRIGHTWATER, kWaterX, kGroundY + offset);
    g->DrawImageF(MAINMENU_BRIGHTWATER, kWaterX, kGroundY + offset - MAINMENU_BRIGHTWATER->GetHeight());
    g->ClearClipRect();
}

void DrawVersion(Graphics* g)
{
    const std::string version = std::string("v") + ORMALIS_VERSION;
    g->SetFont(FONT_AURIOL11);
    SetInk(g, {0, 0, 0});
    Write(g, version, 630, 23, ALIGN_CENTER);
    SetInk(g, kWhite);
    Write(g, version, 629, 22, ALIGN_CENTER);
}

} // namespace

void MainMenu::Draw(Graphics* g)
{
    // Once the panel has grown, its inner frame covers the same middle at every breath, and what lies under that is
    // left out. A scroll over the screen hides its parchment instead.
    std::optional<BoardScene::Hiding> underPanel;
    if (mIntroDone && !mDrawWhole && engine::Get().GetRenderer().State().hidden == engine::Box{}) {
        const float scale = kSmallestBreath;
        const float left = mFrameX - scale * float(MAINMENU_INNER_FRAME->GetWidth()) / 2;
        const float top = mFrameY - scale * float(MAINMENU_INNER_FRAME->GetHeight()) / 2;
        underPanel.emplace(*g, FRect{left + scale * kInnerFrameOpaque.x, top + scale * kInnerFrameOpaque.y,
                                     scale * kInnerFrameOpaque.width, scale * kInnerFrameOpaque.height});
    }
    DrawScenery(g);
    DrawFrame(g);
    underPanel.reset();
    DrawInnerFrameAndGlow(g);
    DrawPanelContent(g);
    DrawTitle(g);
    mSparkles.draw(g);
    // Each of these shows in only one of its two draws, which is how it circles the pair.
    mVeilParticles.draw(g);
    DrawVersion(g);
    DrawOverlay(g);
}

// Only the bright water and the particles move: what lies between them is shown from pictures.
void MainMenu::DrawScenery(Graphics* g)
{
    g->BeginStillLayer(mSceneryLayer, !IsLeaving());
    g->DrawImage(MAINMENU, 0, 0);
    g->DrawImage(MAINMENU2, 0, kGroundY);
    g->DrawImage(MAINMENU_WATER, kWaterX, kGroundY);
    g->EndStillLayer();
    DrawRunningWater(g, mWaterOffset);
    g->BeginStillLayer(mWaterEdgeLayer, !IsLeaving());
    g->DrawImage(MAINMENU_WATER_TOP, kWaterX, kGroundY);
    g->DrawImage(MAINMENU_DECORATION, 725, 513);
    g->EndStillLayer();
    mVeilParticles.draw(g);
    g->BeginStillLayer(mCoupleLayer, !IsLeaving());
    g->DrawImage(MAINMENU_BRIDAL_PAIR, 61, 160);
    g->DrawImage(MAINMENU_BRIDE_VEIL, 266, 200);
    g->EndStillLayer();
    mGoldDust.draw(g);
}

void MainMenu::DrawPanelPart(Graphics* g, PCImage* picture, FRect shown, std::optional<FRect> hole) const
{
    if (mDrawWhole)
        g->DrawImageScaledF(picture, mFrameX, mFrameY, mFrameScale, mFrameScale, 0, 0);
    else if (hole)
        DrawScaledAround(g, picture, mFrameX, mFrameY, mFrameScale, shown, *hole);
    else
        DrawScaledPart(g, picture, mFrameX, mFrameY, mFrameScale, shown);
}

void MainMenu::DrawFrame(Graphics* g) const
{
    const Tinted fading(g, 255, 255, 255, static_cast<int>(mFrameAlpha));
    DrawPanelPart(g, MAINMENU_FRAME, kFrameShown,
                  mFrameAlpha == 255 ? std::optional(kFrameUnderInnerFrame) : std::nullopt);
}

void MainMenu::DrawInnerFrameAndGlow(Graphics* g) const
{
    const Tinted fading(g, 255, 255, 255, static_cast<int>(mFrameAlpha));
    DrawPanelPart(g, MAINMENU_INNER_FRAME, kInnerFrameShown, std::nullopt);
    if (mIntroDone)
        SetInk(g, {255, 227, 131}, static_cast<int>(mGlowAlpha));
    DrawPanelPart(g, MAINMENU_FRAME_GLOW, kGlowShown, kClearOfGlow);
}

FittedName MainMenu::WelcomeNameLine(const std::string& name)
{
    return FitName(*FONT_AURIOL12, name, kWelcomeWidth, "!");
}

void MainMenu::DrawPanelContent(Graphics* g)
{
    if (!mIntroDone)
        g->SetScale(mFrameScale, mFrameScale, mFrameX, mFrameY);

    const std::string name = UTF8ToExtendedASCII(Profile().mName);
    const int left = static_cast<int>(mFrameX) - 78;
    g->BeginStillLayer(mPanelLayer, !IsLeaving());
    g->SetFont(FONT_AURIOL12);
    SetInk(g, kWelcomeInk, static_cast<int>(mFrameAlpha));
    WriteWelcome(g, name, left);
    mButtons.Draw(g);
    g->EndStillLayer();

    if (!mIntroDone)
        g->ResetScale();
}

void MainMenu::DrawTitle(Graphics* g) const
{
    const Tinted fading(g, 255, 255, 255, static_cast<int>(mTitleAlpha));
    const FRect whole{0, 0, MAINMENU_TITLE->GetWidth(), MAINMENU_TITLE->GetHeight()};
    g->BeginStillLayer(mTitleLayer, !IsLeaving());
    DrawScaledPart(g, MAINMENU_TITLE, mTitleX, mTitleY, mTitleScale, mDrawWhole ? whole : kTitleLettering);
    g->EndStillLayer();
    if (mTitleState == TitleState::Appearing)
        return;
    const Additive additive(g);
    SetInk(g, kWhite, static_cast<int>(mTitleShine));
    if (mDrawWhole) {
        g->DrawImageCenteredF(MAINMENU_TITLE, mTitleX, mTitleY);
        return;
    }
    for (const FRect& band : kTitleShining)
        DrawScaledPart(g, MAINMENU_TITLE, mTitleX, mTitleY, 1, band);
}

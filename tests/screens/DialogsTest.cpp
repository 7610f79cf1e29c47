/*
 * Drives the game's menus and scroll dialogs as a player would, by taps, drags and keys, and
 * checks the state or the drawing they leave. A test presses a button, then awaits the screen it
 * leads to before touching that screen's members. Volumes, pause menu, help, high scores and
 * quitting are followed this way. Two tests keep the renderer's draws and measure their clips or
 * quads, and one compares the buttons' touch faces with the pixels of the baked atlas.
 */
#include "engine/desktop/Pixels.h"
#include "framework/Graphics.h"
#include "platform/BuildSettings.h"
#include "screens/GameModeDialog.h"
#include "screens/HelpDialog.h"
#include "screens/HighScores.h"
#include "screens/MenuDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/ScreenTest.h"
#include "shell/Resources.h"
#include "shell/Widgets.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>

namespace {

class Menus : public ScreenTest {
protected:
    // Draws the scroll half unrolled, alone: what lies under its clips shows across its whole width, where it stands.
    void ExpectClippedToItsWidthWhileUnrolling(ScrollDialog& scroll)
    {
        SCOPED_TRACE(typeid(scroll).name());
        // The state is set by hand and no frames are run before the drawing, so the scroll stays
        // exactly half open.
        scroll.mState = ScrollDialog::State::Opening;
        scroll.mOpen = 0.5f;
        mGame->mRenderer.mKeepDraws = true;
        mGame->BeginFrame();
        Graphics g(800, 600);
        g.ResetDraw();
        scroll.Draw(&g);
        // Must come before recording is turned off, or quads still waiting in the batch would be
        // missing from the kept draws.
        g.FlushQuads();
        mGame->mRenderer.mKeepDraws = false;
        int wholeWidth = 0;
        for (const RecordingRenderer::Draw& draw : mGame->mRenderer.mDraws) {
            const engine::Box clip = draw.state.scissorBox;
            if (!draw.state.scissorTest)
                continue;
            // No clip may reach past the scroll's sides. Narrower clips are allowed, but only
            // those of the full width are counted.
            EXPECT_TRUE(clip.x >= scroll.mX && clip.x + clip.width <= scroll.mX + scroll.mWidth) << clip.x;
            wholeWidth += clip.x == scroll.mX && clip.width == scroll.mWidth;
        }
        // Without this the check would pass for a scroll that drew with no clip at all.
        EXPECT_GT(wholeWidth, 0);
        // Left fully open again, because the callers go on to press this scroll's buttons.
        scroll.mOpen = 1;
        scroll.mState = ScrollDialog::State::Open;
    }
};

TEST_F(Menus, VolumesAndTheTutorialSwitchSurviveARestart)
{
    Press(Await<MainMenu>().mOptionsButton);
    OptionsDialog& options = Await<OptionsDialog>();
    const AlphaButton& music = *options.mMusicSlider;
    const AlphaButton& sound = *options.mSoundSlider;
    mGame->Tap(music.mX + music.mWidth / 2 + music.mSliderRange / 4, music.mY + 20);
    EXPECT_NEAR(Board::GetMusicVolume(), 0.25, 0.01);
    // Grabs the slider 10 pixels right of its position and pulls it to the canvas's left edge. The
    // volume must stop at exactly 0, as the check after the restart demands.
    mGame->Drag(sound.mX + sound.mSliderPos + 10, sound.mY + 20, 0, sound.mY + 20);
    Press(options.mTutorialsBox);
    Shot("options");
    mGame->PressKey(engine::KEY_BACK);
    Await<MainMenu>();

    Restart();
    EXPECT_NEAR(Board::GetMusicVolume(), 0.25, 0.01);
    EXPECT_EQ(Board::GetSoundVolume(), 0);
    EXPECT_FALSE(gPlayerProfile.mShowTutorials);
}

TEST_F(Menus, TheSupportAddressEscapesTheSystemsVersion)
{
    // The space, the ampersand and the percent sign must become %20, %26 and %25, while the
    // letters and digits stay. Unescaped, the ampersand would end the value of ov early.
    mGame->mJava.mResults["osVersion"] = std::string("14 b&%n");
    Press(Await<MainMenu>().mOptionsButton);
    Press(Await<OptionsDialog>().mSupportButton);
    EXPECT_EQ(mGame->mOpenedUrls,
              std::vector{std::string(SUPPORT_PAGE_URL) + "?g=OM&gv=1.05&o=android&ov=14%20b%26%25n"});
}

TEST_F(Menus, ThePauseMenuResumesShowsTheHelpAndLeavesToTheMap)
{
    Press(Resume(JourneyAt(3)).mContinueButton);
    GameBoard& board = Await<GameBoard>();
    Await([&] { return board.mIntroPhase == INTRO_OVER; }, "play");

    Press(board.mMenuButton);
    mGame->PressKey(engine::KEY_BACK); // too early: the scroll is still opening
    Press(Await<MenuDialog>().mResumeButton);
    Await<GameBoard>();
    EXPECT_FALSE(board.mDialogOpen);

    Press(board.mMenuButton);
    MenuDialog& menu = Await<MenuDialog>();
    Shot("pause");
    Press(menu.mHelpButton);
    HelpDialog& help = Await<HelpDialog>();
    // The menu stays alive beneath the help and gives up its dimming meanwhile. It takes it back
    // when the help closes, and the same menu object is used again for the exit.
    EXPECT_FALSE(menu.mDim);
    // The pages go round: one step back from page 1 is page 5, and one step on from 5 is page 1.
    Press(help.mPrevButton);
    EXPECT_EQ(help.mPage, 5);
    Press(help.mNextButton);
    EXPECT_EQ(help.mPage, 1);
    Shot("help");
    Press(help.mCloseButton);
    EXPECT_TRUE(Await<MenuDialog>().mDim);

    Press(menu.mExitButton);
    EXPECT_EQ(Await<GameMap>().mLevel, 3);
}

TEST_F(Menus, EveryScrollShowsItsWholeWidthWhileItUnrolls)
{
    Press(Await<MainMenu>().mOptionsButton);
    ExpectClippedToItsWidthWhileUnrolling(Await<OptionsDialog>());
    mGame->PressKey(engine::KEY_BACK);
    Await<MainMenu>();

    gGameApp->StoryToMap(true, CONTEST_NONE);
    Press(Await<GameMap>().mPlayButton);
    GameModeDialog& modes = Await<GameModeDialog>();
    // Checked before its Continue button is pressed, since that leads on to the board and leaves
    // the dialog behind.
    ExpectClippedToItsWidthWhileUnrolling(modes);
    Press(modes.mContinueButton);
    GameBoard& board = Await<GameBoard>();
    Await([&] { return board.mIntroPhase == INTRO_OVER; }, "play");

    Press(board.mMenuButton);
    MenuDialog& menu = Await<MenuDialog>();
    ExpectClippedToItsWidthWhileUnrolling(menu);
    Press(menu.mHelpButton);
    ExpectClippedToItsWidthWhileUnrolling(Await<HelpDialog>());
}

// The first and last rows of a cel where anything more than a faint glow shows, from the baked atlas.
std::pair<int, int> FaceRows(const std::string& atlas, const std::string& piece, int rows)
{
    // The atlas's XML gives the piece's place in the picture. A piece that is not listed, or a
    // picture that cannot be loaded, gives -1 for both values, which then fails the comparison.
    std::ifstream file(BakedAssetFolder() + "/" + atlas + ".xml");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::regex pattern("name=\"" + piece + "\" x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\"");
    std::smatch found;
    if (!std::regex_search(text, found, pattern))
        return {-1, -1};
    const int x = std::stoi(found[1]), y = std::stoi(found[2]), width = std::stoi(found[3]);
    // The cels of a piece lie one above the other, so the height is divided by their number, and
    // only the topmost cel is scanned.
    const int height = std::stoi(found[4]) / rows;
    const std::optional<engine::Pixels> pixels = engine::Pixels::Load(BakedAssetFolder() + "/" + atlas + ".png");
    if (!pixels)
        return {-1, -1};
    constexpr int kFaint = 40;
    std::pair<int, int> face{-1, -1};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (pixels->At(x + column, y + row).a > kFaint) {
                face.first = face.first < 0 ? row : face.first;
                face.second = row;
            }
        }
    }
    // Turns the last visible row into the count of faint rows below it: with a cel 50 rows high
    // and 45 as the last row, 4 remain. The button faces keep their bottom as such a margin.
    face.second = height - 1 - face.second;
    return face;
}

TEST(ButtonFaces, TakeTouchesOnlyWhereTheirPictureShows)
{
    EXPECT_EQ(FaceRows("permanent_atlas", "dialog_button.png", 2),
              std::make_pair(kDialogButtonFace.top, kDialogButtonFace.bottom));
    EXPECT_EQ(FaceRows("permanent_atlas", "button_large.png", 2),
              std::make_pair(kLargeButtonFace.top, kLargeButtonFace.bottom));
}

TEST_F(Menus, ATouchJustAboveADialogButtonsFaceIsNoPress)
{
    Press(Await<MainMenu>().mHighScoresButton);
    HighScores& scores = Await<HighScores>();
    // The screen can be on top before its buttons take touches, and a tap made too early would
    // prove nothing.
    Await([&] { return scores.mButtons.IsEnabled(); }, "the buttons");
    const AlphaButton& clear = *scores.mClearButton;
    const int x = clear.mX + clear.mWidth / 2;

    // The face begins at the button's top edge plus the face's top margin. Three pixels to either
    // side of that line decide between no press and a press.
    mGame->Tap(x, clear.mY + kDialogButtonFace.top - 3);
    // Gives a wrongly opened question time to appear before the top screen is checked.
    mGame->Frames(60);
    EXPECT_EQ(GameDriver::Top<HighScores>(), &scores);
    mGame->Tap(x, clear.mY + kDialogButtonFace.top + 3);
    Await<StandardDialog>();
}

TEST_F(Menus, HighScoresAreClearedOnlyOnYes)
{
    gGameApp->pokeHiscore(GAME_MODE_INTENSE, 9'999'999, 7, 76);
    Press(Await<MainMenu>().mHighScoresButton);
    HighScores& scores = Await<HighScores>();
    Await([&] { return scores.mButtons.IsEnabled(); }, "the buttons");
    Press(scores.mPrevButton);
    Press(scores.mPrevButton);
    EXPECT_EQ(scores.mShownTable, GAME_MODE_INTENSE);

    // No comes first, because Yes wipes the score that the No case must find untouched.
    for (const bool yes : {false, true}) {
        Press(scores.mClearButton);
        Answer(yes);
        // The left side is true once the planted score has gone from first place, so it must equal
        // the answer given.
        EXPECT_EQ(gGameApp->mHiscores[GAME_MODE_INTENSE][0].mScore != 9'999'999, yes);
    }
    Press(scores.mMainMenuButton);
    Await<MainMenu>();
}

TEST_F(Menus, EachHighScoreMedalSitsInItsOwnRow)
{
    // The scores fall by one from place to place, which fills the whole table in a known order.
    for (int place = 0; place < kHiscorePlaces; ++place)
        gGameApp->pokeHiscore(GAME_MODE_NORMAL, 9'000'000 - place, 1 + place % 7, 76);
    Press(Await<MainMenu>().mHighScoresButton);
    HighScores& scores = Await<HighScores>();
    Await([&] { return scores.mButtons.IsEnabled(); }, "the open scroll");

    // The medals are the quads of a medal's size in the ranking column, top to bottom.
    const int width = HIGH_SCORES_MEDALS->GetCelWidth(0);
    const int height = HIGH_SCORES_MEDALS->GetCelHeight(0);
    std::vector<float> tops;
    mGame->mRenderer.mKeepDraws = true;
    mGame->Draw();
    for (const RecordingRenderer::Draw& draw : mGame->mRenderer.mDraws) {
        // A quad is six vertices, two triangles, so the corners are found as the least and
        // greatest x and y of each six.
        for (std::size_t first = 0; first + 6 <= draw.vertices.size(); first += 6) {
            const std::span quad(draw.vertices.data() + first, 6);
            const float left = std::ranges::min(quad, {}, &engine::Vertex::x).x;
            const float right = std::ranges::max(quad, {}, &engine::Vertex::x).x;
            const float top = std::ranges::min(quad, {}, &engine::Vertex::y).y;
            const float bottom = std::ranges::max(quad, {}, &engine::Vertex::y).y;
            // Size alone could match other pictures, so the quad must also lie between x 360 and
            // 430.
            if (right - left == width && bottom - top == height && left > 360 && right < 430)
                tops.push_back(top);
        }
    }
    std::ranges::sort(tops);
    // Fewer quads would mean a missing medal, and more would mean that something else matched.
    // Either would make the comparison of neighbours below meaningless.
    ASSERT_EQ(tops.size(), kHiscorePlaces);
    for (std::size_t place = 1; place < tops.size(); ++place)
        EXPECT_GE(tops[place], tops[place - 1] + height) << "the medal of place " << place + 1;
}

TEST_F(Menus, YesToTheQuitQuestionEndsTheApplication)
{
    // Calls the button's handler directly instead of tapping, so this test does not depend on
    // where the button lies.
    Await<MainMenu>().ButtonDepress(MainMenu::BUTTON_QUIT);
    Answer(true);
    Await([&] { return mGame->IsQuitting(); }, "the end");
}

} // namespace

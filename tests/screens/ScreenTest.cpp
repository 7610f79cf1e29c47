/*
 * Starts the game headless on a temporary folder and moves it along by taps and frames. Almost
 * every step first waits through Await, for a condition or for a board to be on top with no
 * transition running, and then taps through Press. Both throw when they fail, which ends the test
 * there.
 */
#include "screens/ScreenTest.h"

#include "platform/Utilities.h"

#include <cstdlib>
#include <stdexcept>

namespace {

const char* const kShotFolder = std::getenv("ORMALIS_SCREENSHOTS");

} // namespace

void ScreenTest::Launch()
{
    mGame = std::make_unique<GameDriver>(HeadlessOptions{
        .dataFolder = mFolder.Path(), .drawEveryFrame = !kShotFolder, .realGl = kShotFolder != nullptr});
    ASSERT_TRUE(mGame->Start());
}

void ScreenTest::Restart()
{
    // The old game must be gone before its globals are reset. Launch alone would build the new
    // driver while the old one still lived, both on the same folder.
    mGame.reset();
    gPlayerProfile = {};
    Board::SetMusicVolume(1);
    Board::SetSoundVolume(1);
    Launch();
}

void ScreenTest::Await(const std::function<bool()>& done, const char* what)
{
    // The limit is 200 seconds of game time, counted in frames.
    if (!mGame->RunUntil(done, 200 * HeadlessEngine::kFramesPerSecond))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

void ScreenTest::Press(const AlphaButton* button)
{
    if (!button)
        throw std::runtime_error("the button is not there");
    mGame->Tap(button->mX + button->mWidth / 2, button->mY + button->mHeight / 2);
}

void ScreenTest::Answer(bool yes)
{
    StandardDialog& dialog = Await<StandardDialog>();
    mGame->Frames(60);
    Shot("question-" + std::to_string(dialog.mBoardId));
    Press(yes ? dialog.mButton1 : dialog.mButton2);
    // Without this wait, a following Await for a dialog could find the one just answered.
    Await([] { return !GameDriver::Top<StandardDialog>(); }, "the question to close");
}

void ScreenTest::Answer(Balloon& balloon, BalloonButton button)
{
    Await([&] { return balloon.mPause == 0; }, "the balloon");
    Press(balloon.mSlots[button]);
}

void ScreenTest::ReadPage(Story& story, const char* shot)
{
    // From page 2 of the finale on, a page opens by its width and not by unrolling, so it has its
    // own measure of being open.
    const bool isWedding = story.mIndex == STORY_FINALE && story.mPage > 1;
    const auto isOpen = [&] { return isWedding ? story.mWeddingWidth == 625 : story.mUnroll == 530; };
    Await([&] { return !story.mClosing && story.mFade == 255 && isOpen(); }, "the page");
    Await([&] { return story.mContinueButton->mHitEnabled; }, "Continue");
    Shot(shot);
    Press(story.mContinueButton);
}

// Fills the global profile as well as the journey, so a test that wants other profile values must
// set them afterwards. Nothing is saved here.
SavedGame ScreenTest::JourneyAt(int level)
{
    gPlayerProfile.setName("Robin");
    gPlayerProfile.mJourneyStarted = true;
    gPlayerProfile.mHints.fill(5);
    gPlayerProfile.mMiniGameSeen.fill(true);

    SavedGame journey;
    CopyText(journey.mPlayerName, "Robin");
    journey.mLevel = level;
    return journey;
}

GameMap& ScreenTest::Resume(const SavedGame& journey)
{
    EXPECT_TRUE(journey.Save());
    Press(Await<MainMenu>().mJourneyButton);
    return Await<GameMap>();
}

void ScreenTest::Shot(const std::string& name)
{
    if (kShotFolder)
        mGame->Screenshot(std::string(kShotFolder) + "/" + name + ".png");
}

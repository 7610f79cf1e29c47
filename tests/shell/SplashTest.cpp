/*
 * Runs the launched game without drawing until the splash leaves, and checks that the consent
 * board lies over the title. The splash must therefore end through updates alone, after about 240
 * frames, with the tap's two included.
 */
#include "framework/AppDelegate.h"
#include "platform/NewConsentBoard.h"
#include "screens/MainMenu.h"
#include "shell/SplashBoard.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

template <class Kind>
bool Showing()
{
    return dynamic_cast<Kind*>(Board::GetTopBoard()) != nullptr;
}

TEST(Splash, HandsOverToTheTitleThroughConsentEvenIfItIsNeverDrawn)
{
    HeadlessEngine engine({.drawEveryFrame = false});
    engine.Launch<AppDelegate>();
    engine.Tap(400, 300);
    ASSERT_TRUE(engine.RunUntil([] { return !Showing<SplashBoard>(); }));
    EXPECT_NEAR(engine.FrameCount(), 4 * HeadlessEngine::kFramesPerSecond, 3);
    EXPECT_TRUE(Showing<NewConsentBoard>());
    EXPECT_EQ(engine.mAudio.Count("mainmenu"), 1);

    Board::SilentPopBoard(true);
    EXPECT_TRUE(Showing<MainMenu>());
}

} // namespace

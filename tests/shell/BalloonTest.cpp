/*
 * Runs speech balloons tick by tick without a game screen around them. Say builds a balloon in the
 * order the tests rely on: pages and buttons first, then the position, then submit and one update.
 * From there Events collects what each update reports, and Click presses and releases at a point
 * worked out from the balloon's own place and picture. The remaining tests check placement against
 * the pointer and canvas, the pause and fades, the page limits, and the static buttons that all
 * balloons share.
 */
#include "shell/Balloon.h"
#include "framework/AlphaButton.h"
#include "framework/PCImage.h"
#include "framework/VirtualCanvas.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"

#include <memory>
#include <string>

namespace {

using testing::ElementsAre;

class SpeechBalloon : public ShellTest {
protected:
    // A balloon of fast text that has just appeared.
    static std::unique_ptr<Balloon> Say(std::initializer_list<std::string> pages)
    {
        auto balloon = std::make_unique<Balloon>(0, BALLOON_NORMAL, PORTRAIT_NONE, 1);
        for (const std::string& page : pages)
            balloon->addPage(page);
        balloon->setYesButton("Yes");
        balloon->setNoButton("No");
        balloon->setFastText(true);
        balloon->setPos(700, 400, BALLOON_ABOVE_LEFT);
        balloon->submit();
        // This tick reveals no letter yet, so the first tick a test makes itself shows the first
        // one.
        balloon->update();
        return balloon;
    }

    // Ticks on which nothing happens are kept as 0, so a test can check when an event comes as
    // well as its order.
    static std::vector<int> Events(Balloon& balloon, int ticks)
    {
        std::vector<int> events;
        while (ticks-- > 0)
            events.push_back(balloon.update());
        return events;
    }

    // The buttons lie along the balloon's foot: Yes at the left, Next or No at the right.
    static int LeftX(const Balloon& balloon) { return balloon.mBalloonX + 50; }
    // Measured from the right edge of the picture, so it holds for a balloon of any width.
    static int RightX(const Balloon& balloon) { return balloon.mBalloonX + balloon.mImage->GetWidth() - 55; }
    static int FootY(const Balloon& balloon) { return balloon.mBalloonY + balloon.mImage->GetHeight() - 32; }

    static int Click(Balloon& balloon, int x)
    {
        // The press must give false here; it gives true on the Yes place while a page with Next is
        // shown.
        EXPECT_FALSE(balloon.mouseDown(x, FootY(balloon)));
        return balloon.mouseUp(x, FootY(balloon));
    }
};

TEST_F(SpeechBalloon, NextTurnsThePagesAndTheLastOneIsAnswered)
{
    const auto balloon = Say({"One", "Two", "End"});
    balloon->setOkToPass(true);
    EXPECT_TRUE(balloon->mouseDown(LeftX(*balloon), FootY(*balloon))) << "there is no Yes yet";
    for (int page = 0; page < 2; ++page) {
        // Three letters take three ticks: the first starts the page and the third completes it.
        // The fourth reports nothing, since the page then waits for Next.
        EXPECT_THAT(Events(*balloon, 4), ElementsAre(BALLOON_PAGE_STARTED, 0, BALLOON_PAGE_COMPLETE, 0));
        EXPECT_EQ(Click(*balloon, RightX(*balloon)), BALLOON_NO_ANSWER);
    }
    EXPECT_THAT(Events(*balloon, 3), ElementsAre(BALLOON_PAGE_STARTED, 0, BALLOON_LAST_PAGE_COMPLETE));
    EXPECT_EQ(Click(*balloon, LeftX(*balloon)), BALLOON_YES);
    // The balloon does not close itself on an answer, so the same one can be asked again.
    EXPECT_EQ(Click(*balloon, RightX(*balloon)), BALLOON_NO);

    balloon->mouseDown(LeftX(*balloon), FootY(*balloon));
    // Leaving the button before the release takes the press back.
    balloon->mouseDrag(0, 0);
    EXPECT_EQ(balloon->mouseUp(0, 0), BALLOON_NO_ANSWER);
}

TEST_F(SpeechBalloon, SitsBesideItsPointerAsEachPictureRequires)
{
    // The middle of the canvas, so the offsets are not changed by the shift that keeps a balloon
    // inside the edges.
    constexpr int kX = 400, kY = 300;
    const int pointerWidth = BALLON_POINTERS->GetCelWidth(0);
    const int pointerHeight = BALLON_POINTERS->GetCelHeight(0);
    // Offsets from the pointer's tip, with the picture's width W and height H added where a row says so.
    const struct {
        int size;
        int side;
        int left;  // plus -W when the balloon lies to the left
        int raise; // above: kY - pointerHeight - H + raise; below: kY + raise
        int pointerCel;
    } cases[] = {
        {BALLOON_SMALL, BALLOON_ABOVE_RIGHT, 20, 38, 1},       {BALLOON_MEDIUM, BALLOON_ABOVE_RIGHT, 0, 38, 1},
        {BALLOON_MEDIUM_LARGE, BALLOON_ABOVE_RIGHT, 0, 42, 1}, {BALLOON_WIDE, BALLOON_ABOVE_RIGHT, 0, 48, 1},
        {BALLOON_SMALL, BALLOON_ABOVE_LEFT, -20, 34, 0},       {BALLOON_MEDIUM, BALLOON_NO_POINTER, 0, 34, 0},
        {BALLOON_MEDIUM_LARGE, BALLOON_ABOVE_LEFT, 0, 38, 0},  {BALLOON_LARGE, BALLOON_ABOVE_LEFT, 0, 44, 0},
        {BALLOON_SMALL, BALLOON_BELOW_LEFT, -20, 29, 2},       {BALLOON_MEDIUM, BALLOON_BELOW_LEFT, -20, 14, 2},
        {BALLOON_MEDIUM_LARGE, BALLOON_BELOW_LEFT, 0, 18, 2},  {BALLOON_NORMAL, BALLOON_BELOW_LEFT, 0, 24, 2},
    };
    for (const auto& test : cases) {
        Balloon balloon(0, test.size, PORTRAIT_NONE, 0);
        balloon.setPos(kX, kY, test.side);
        const int width = balloon.mImage->GetWidth();
        const int height = balloon.mImage->GetHeight();
        // BALLOON_NO_POINTER sets neither flag, so its row is reckoned like one above and to the
        // left.
        const bool right = test.side == BALLOON_ABOVE_RIGHT;
        const bool below = test.side == BALLOON_BELOW_LEFT;
        const std::string row = "size " + std::to_string(test.size) + ", side " + std::to_string(test.side);

        // A small balloon above right starts at 400 + 20 = 420; above left it starts at 400 - 20 -
        // W, so its right edge is at 380.
        EXPECT_EQ(balloon.mBalloonX, kX + test.left - (right ? 0 : width)) << row;
        EXPECT_EQ(balloon.mBalloonY, below ? kY + test.raise : kY - pointerHeight - height + test.raise) << row;
        EXPECT_EQ(balloon.mPointerCel, test.pointerCel) << row;
        // The pointer keeps 16 from the anchor on the balloon's side: it starts at 416 to the
        // right, and ends at 384 to the left.
        EXPECT_EQ(balloon.mPointerX, right ? kX + 16 : kX - pointerWidth - 16) << row;
        EXPECT_EQ(balloon.mPointerY, below ? kY : kY - pointerHeight) << row;
    }
}

TEST_F(SpeechBalloon, StaysWhollyOnTheCanvasAndBesideItsPointerAtAnyAnchor)
{
    const int pointerWidth = BALLON_POINTERS->GetCelWidth(0);
    for (const int size : {BALLOON_SMALL, BALLOON_MEDIUM, BALLOON_MEDIUM_LARGE, BALLOON_NORMAL, BALLOON_WIDE}) {
        for (const int side : {BALLOON_ABOVE_RIGHT, BALLOON_ABOVE_LEFT, BALLOON_BELOW_LEFT, BALLOON_NO_POINTER}) {
            // One balloon goes through all 25 anchors, so each setPos must reckon from its
            // arguments and not from the place before.
            Balloon balloon(0, size, PORTRAIT_NONE, 0);
            for (const int x : {0, 90, 400, 710, 800}) {
                for (const int y : {0, 60, 300, 540, 600}) {
                    balloon.setPos(x, y, side);
                    const int left = balloon.mBalloonX;
                    const int right = left + balloon.mImage->GetWidth();
                    const std::string where = "size " + std::to_string(size) + ", side " + std::to_string(side) +
                                              " at " + std::to_string(x) + "," + std::to_string(y);
                    EXPECT_GE(left, 0) << where;
                    EXPECT_LE(right, VirtualCanvas::kWidth) << where;
                    EXPECT_GE(balloon.mBalloonY, 0) << where;
                    EXPECT_LE(balloon.mBalloonY + balloon.mImage->GetHeight(), VirtualCanvas::kHeight) << where;
                    const int pointerMiddle = balloon.mPointerX + pointerWidth / 2;
                    // Nearer than 90 to a side, the balloon is held back by the canvas edge and
                    // need not reach its pointer.
                    const bool pointerOnCanvas = x >= 90 && x <= 710;
                    EXPECT_TRUE(!pointerOnCanvas || (pointerMiddle > left && pointerMiddle < right)) << where;
                }
            }
        }
    }
}

TEST_F(SpeechBalloon, WaitsUnseenThenPopsUpAndFadesAwayWhenDismissed)
{
    const auto balloon = Say({"Hello"});
    mStage->mOnDraw = [&](Graphics* g) { balloon->draw(g); };
    // Say has already ticked the balloon once; sounds up to here are dropped so that the count
    // starts at none.
    mEngine.mAudio.mPlayed.clear();
    balloon->setPause(30);
    // The timer must not run during the pause: of the 94 ticks that follow, only the last 64 are
    // taken from it, which leaves 36.
    balloon->mTimer = 100;
    Events(*balloon, 29);
    EXPECT_TRUE(Draws().empty());
    EXPECT_EQ(Click(*balloon, LeftX(*balloon)), BALLOON_NO_ANSWER);
    EXPECT_EQ(mEngine.mAudio.Count("balloon"), 0);

    // One tick ends the pause of 30, and 64 more are enough to reach full opacity.
    Events(*balloon, 1 + 64);
    EXPECT_EQ(mEngine.mAudio.Count("balloon"), 1);
    EXPECT_EQ(balloon->mAlpha, 255);
    EXPECT_EQ(balloon->mTimer, 100 - 64);
    EXPECT_FALSE(Draws().empty());

    balloon->mFadingIn = false;
    // The fade takes 12 a tick: 255 - 21 * 12 = 3. The next step would go below zero and stops at
    // 0.
    Events(*balloon, 21);
    EXPECT_EQ(balloon->mAlpha, 3);
    balloon->update();
    EXPECT_EQ(balloon->mAlpha, 0);
}

TEST_F(SpeechBalloon, AMarkedRunAppearsAtOnceAndEndsWithThePage)
{
    const struct {
        const char* page;
        // The counts include the marks themselves. After "Hi" the next tick takes the blank, the
        // mark and the whole name, 9 in all; the closing mark and the last sign follow singly. A
        // mark that is never closed runs to the end of the page, so "Hi^" goes from 1 to 3.
        std::vector<int> revealed;
    } cases[] = {{"Hi ^Maren^!", {1, 2, 9, 10, 11}}, {"Hi ^_-!", {1, 2, 7}}, {"Hi^", {1, 3}}};
    for (const auto& test : cases) {
        const auto balloon = Say({test.page});
        int event = BALLOON_NO_EVENT;
        for (const int revealed : test.revealed) {
            event = balloon->update();
            EXPECT_EQ(balloon->mRevealed, revealed) << test.page;
        }
        // The event is that of the last tick listed, so the page must be complete exactly when its
        // whole text is out.
        EXPECT_EQ(event, BALLOON_LAST_PAGE_COMPLETE) << test.page;
    }
}

TEST_F(SpeechBalloon, SlowTextTakesTwoTicksALetter)
{
    const auto balloon = Say({"Slowly now"});
    balloon->setFastText(false);
    Events(*balloon, 10);
    EXPECT_EQ(balloon->mRevealed, 5);
}

TEST_F(SpeechBalloon, APageHoldsItsWholeTextAndASixthIsIgnored)
{
    // A page of 511 letters is kept whole. The sixth page is dropped without replacing an earlier
    // one.
    const auto balloon = Say({std::string(511, 'a'), "2", "3", "4", "5", "6"});
    EXPECT_THAT(balloon->mPages, ElementsAre(std::string(511, 'a'), "2", "3", "4", "5"));
    EXPECT_EQ(balloon->mPageCount, 5);
}

TEST_F(SpeechBalloon, TheSharedButtonsLiveAsLongAsAnyBalloon)
{
    auto first = Say({"One"});
    auto second = Say({"Two"});
    // The buttons must outlive the balloon that was made first, as the second still uses them;
    // they go with the last balloon.
    first.reset();
    EXPECT_EQ(Click(*second, LeftX(*second)), BALLOON_YES);
    second.reset();
    EXPECT_EQ(Balloon::m_YesButton, nullptr);
}

} // namespace

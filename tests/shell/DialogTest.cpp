/*
 * Opens scroll dialogs over the test stage, lets them roll by running frames, and taps their
 * buttons. The fixture is its own listener: it gathers the answers in mAnswers, while the stage
 * gathers the pop codes. A dialog takes taps only when fully unrolled, so the tests run
 * kRollFrames before a tap and again before looking for the answer.
 */
#include "framework/PCImage.h"
#include "shell/OverlayDialog.h"
#include "shell/Resources.h"
#include "shell/ShellTest.h"
#include "shell/StandardDialog.h"

namespace {

// The board id given to Show, by which the listener knows whose answer it gets.
constexpr int kQuestion = 13;
constexpr int kRollFrames = 41;

// Points on the buttons of the small layout.
constexpr int kFirstX = 260;
constexpr int kSecondX = 545;
constexpr int kSingleX = 400;
constexpr int kButtonY = 345;

class Dialog : public ShellTest, public StandardDialogListener {
protected:
    void standardDialogClosed(Board* dialog, int result) override
    {
        EXPECT_EQ(dialog->mBoardId, kQuestion);
        // Before the nth answer is added both lists hold n - 1 entries; a pop that came first
        // would make its list one longer.
        EXPECT_EQ(mStage->mPopCodes.size(), mAnswers.size()) << "the answer comes before the pop";
        mAnswers.push_back(result);
    }

    void Ask(const char* second) { StandardDialog::Show(kQuestion, this, "New Game", "Start again?", "Yes", second); }

    std::vector<int> mAnswers;
};

TEST_F(Dialog, EachButtonGivesItsAnswerOnceTheScrollHasRolledUp)
{
    const struct {
        const char* second;
        int x;
    } taps[] = {{"No", kFirstX}, {"No", kSecondX}, {"", kSingleX}, {nullptr, kSingleX}};
    // An empty second label and a null one both give a single button in the middle, which answers
    // 1 like the first of two.
    for (const auto& tap : taps) {
        Ask(tap.second);
        mEngine.Frames(kRollFrames);
        mEngine.Tap(tap.x, kButtonY);
        // The tap alone does not close the dialog; it stays on top while it rolls up.
        EXPECT_NE(Board::GetTopBoard(), mStage);
        mEngine.Frames(kRollFrames);
        ASSERT_EQ(Board::GetTopBoard(), mStage);
    }
    EXPECT_THAT(mAnswers, testing::ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(mStage->mPopCodes, testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(Dialog, TouchesWhileItRollsAndTheBackKeyChangeNothing)
{
    Ask("No");
    // Tapped before any frame has passed; if it counted, a 1 would be among the answers.
    mEngine.Tap(kFirstX, kButtonY);
    mEngine.Frames(kRollFrames);
    Board::GetTopBoard()->BackButtonPressed();
    mEngine.Frames(kRollFrames);
    EXPECT_TRUE(mAnswers.empty());

    mEngine.Tap(kSecondX, kButtonY);
    // The scroll is already rolling up from the tap before, so this one must not change or repeat
    // the answer.
    mEngine.Tap(kFirstX, kButtonY);
    mEngine.Frames(2 * kRollFrames);
    EXPECT_THAT(mAnswers, testing::ElementsAre(0));
}

TEST_F(Dialog, OverlongTextsAreCut)
{
    const std::string text(1000, 'w');
    const StandardDialog dialog(kQuestion, mStage, this, true, true, text.c_str(), text.c_str(), "Ok", nullptr, true);
    EXPECT_EQ(dialog.mTitle, text.substr(0, 127));
    EXPECT_EQ(dialog.mText, text.substr(0, 511));
}

TEST_F(Dialog, AnOverlayStaysUntilItIsAnswered)
{
    Board::AddOverlayBoard(new OverlayDialog(true, false, "Note", "Read me.", "Ok", nullptr, false));
    // Long enough to roll down and up again, so an overlay that closed by itself would be gone.
    mEngine.Frames(3 * kRollFrames);
    EXPECT_FALSE(Draws().empty());
    mEngine.Tap(kSingleX, kButtonY);
    mEngine.Frames(kRollFrames);
    EXPECT_TRUE(Draws().empty());
}

} // namespace

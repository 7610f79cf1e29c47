/*
 * Drives a BoardScene on a headless device and checks which hooks of its boards, dialogs,
 * overlays, transitions and notifications run, and in what order. The spies add their names and
 * hooks to the one string sEvents, their own destruction included, so an expectation shows calls
 * and lifetimes in a single sequence. Show() stacks a board, the test acts on it through Board or
 * the device, and Frame() runs one frame and takes the events. Boards are handed over as plain
 * pointers and deleted by the scene, so a test must not touch one after its "gone".
 */
#include "framework/BoardScene.h"
#include "framework/AppDelegate.h"
#include "framework/DDialog.h"
#include "framework/GameFile.h"
#include "framework/Notification.h"
#include "framework/Transition.h"
#include "support/HeadlessEngine.h"

#include <gmock/gmock.h>
#include <utility>

namespace {

std::string sEvents;

// What has happened since the last call.
std::string Events()
{
    return std::exchange(sEvents, "");
}

// Notes every hook that reaches it.
template <typename Base>
class Spy : public Base {
public:
    template <typename... Arguments>
    explicit Spy(std::string name, Arguments... arguments) : Base(arguments...), mName(std::move(name))
    {
    }
    ~Spy() override { Note("gone"); }

    Board* UpdateF(float step) override
    {
        Note("update");
        mStep = step;
        return mAnswer;
    }
    void UpdateIdleF(float) override { Note("idle"); }
    void Arrive() override
    {
        if (mTellsArrival)
            Note("arrive");
    }
    void Draw(Graphics*) override { Note("draw"); }
    void Popped(int code) override { Note("popped" + std::to_string(code)); }
    void AppDidBecomeActive() override { Note("active"); }
    void DialogClosed(DDialog*) override { Note("closed"); }
    void TouchBegan(int x, int y, TouchID id) override
    {
        // The handler may replace this very board; reading mName for the note afterwards needs the
        // object to be still alive.
        mOnInput();
        Note("touch" + std::to_string(id) + "@" + std::to_string(x) + "," + std::to_string(y));
    }
    void BackButtonPressed() override
    {
        mOnInput();
        Note("back");
    }

    // Its meaning depends on the role. A board stays on null and gives way to another board; an
    // overlay stays while it answers itself and ends on null; a dialog stays on null and ends when
    // it answers its owner.
    Board* mAnswer = nullptr;
    bool mTellsArrival = false;
    float mStep = 0;
    std::function<void()> mOnInput = [] {};

private:
    void Note(const std::string& event) { sEvents += (sEvents.empty() ? "" : " ") + mName + "." + event; }

    std::string mName;
};

class Scene : public testing::Test {
protected:
    Scene() { mDevice.RunScene(std::make_unique<BoardScene>()); }

    // Over the current board, if there is one.
    static Spy<Board>& Show(const char* name, bool seeThrough = false)
    {
        auto* board = new Spy<Board>(name);
        board->mSeeThrough = seeThrough;
        board->mBoardId = name[0];
        if (Board::GetTopBoard())
            Board::PushBoard();
        Board::SetBoard(board, false);
        // Drops the update that SetBoard() gives the new board at once.
        Events();
        return *board;
    }

    std::string Frame()
    {
        mDevice.Frame();
        return Events();
    }

    // Twice the 800 by 600 in which boards count, so the scene's points are halved and their y is
    // turned over: 400.7,300.2 becomes 200,450.
    HeadlessEngine mDevice{{.dataFolder = "", .size = {1600, 1200}}};
};

TEST_F(Scene, DrawsFromTheTopmostOpaqueBoardUpAndIdlesTheWholeStack)
{
    Show("a");
    Show("b");
    Show("c", true);
    Show("d", true);
    Board::GetBoardScene()->setTransition(new Spy<Transition>("t"));
    // The topmost board that isn't see-through is b, so a is idled but not drawn.
    EXPECT_EQ(Frame(), "d.update c.idle b.idle a.idle t.update b.draw c.draw d.draw t.draw");
    Show("e");
    EXPECT_EQ(Frame(), "e.update d.idle c.idle b.idle a.idle t.update e.draw t.draw");
}

TEST_F(Scene, AStepIsHundredthsOfASecondAndAtMostThree)
{
    const Spy<Board>& board = Show("a");
    // This step comes from SetBoard(), before any frame has run.
    EXPECT_FLOAT_EQ(board.mStep, 0.01f);
    mDevice.Frame(0.02f);
    EXPECT_FLOAT_EQ(board.mStep, 2);
    // Half a second would be a step of 50 and is held to 3, yet GetTime() counts it in full.
    mDevice.Frame(0.5f);
    EXPECT_FLOAT_EQ(board.mStep, 3);
    EXPECT_FLOAT_EQ(Board::GetTime(), 0.52f);
}

TEST_F(Scene, AReplacedBoardOutlivesItsOwnHandler)
{
    Spy<Board>& first = Show("a");
    auto* second = new Spy<Board>("b");
    auto* third = new Spy<Board>("c");
    first.mOnInput = [second] { Board::SetBoard(second, true); };
    second->mOnInput = [third] { Board::SetBoard(third, true); };
    // The update inside SetBoard() gets this answer too, but only the update of the next frame
    // acts on it.
    third->mAnswer = new Spy<Board>("d");
    auto* transition = new Transition;
    Board::GetBoardScene()->setTransition(transition);
    transition->FadeIn(&first, 0);

    mDevice.GetScene()->onTouchBegan({3, 400.7f, 300.2f});
    EXPECT_EQ(Events(), "b.update a.touch3@200,450 a.gone");
    EXPECT_EQ(transition->mTarget, nullptr);
    mDevice.PressKey(engine::KEY_BACK);
    EXPECT_EQ(Events(), "c.update b.back");
    EXPECT_EQ(Frame(), "c.update c.gone b.gone d.draw");
}

// A board prepares what takes much memory once the one it replaced has gone, yet before it is first drawn; and when
// no frame is drawn, before its next update.
TEST_F(Scene, AReplacingBoardArrivesOnceTheOldOneHasGoneAndBeforeItIsShown)
{
    const auto next = [](const char* name) {
        auto* board = new Spy<Board>(name);
        board->mTellsArrival = true;
        return board;
    };
    Spy<Board>& first = Show("a");
    first.mAnswer = next("b");
    EXPECT_EQ(Frame(), "a.update a.gone b.arrive b.draw");
    EXPECT_EQ(Frame(), "b.update b.draw");

    // Set from outside a frame, c is updated twice before it arrives, so UpdateF() can't count on
    // what Arrive() prepares.
    Board::SetBoard(next("c"), true);
    EXPECT_EQ(Events(), "c.update");
    EXPECT_EQ(Frame(), "c.update b.gone c.arrive c.draw");

    mDevice.mOptions.drawEveryFrame = false;
    auto* fourth = next("d");
    dynamic_cast<Spy<Board>*>(Board::GetTopBoard())->mOnInput = [fourth] { Board::SetBoard(fourth, true); };
    mDevice.GetScene()->onTouchBegan({0, 10, 10});
    EXPECT_EQ(Events(), "d.update c.touch0@5,595 c.gone");
    // The old board has gone already, but as nothing is drawn, the arrival of d waits for the
    // following frame.
    EXPECT_EQ(Frame(), "d.update");
    EXPECT_EQ(Frame(), "d.arrive d.update");
}

TEST_F(Scene, PoppingTellsOnlyTheBoardThatEndsOnTop)
{
    Spy<Board>& bottom = Show("a");
    for (const char* name : {"b", "c", "d", "e", "f"})
        Show(name);
    // Levels count from the top: f is 0, e is 1 and d is 2.
    EXPECT_EQ(Board::GetBoardLevel('d'), 2);
    EXPECT_EQ(Board::GetBoard('a'), &bottom);

    EXPECT_FALSE(Board::PopBoards(0, 1, true));
    EXPECT_TRUE(Board::PopBoards(2, 2, true));
    EXPECT_TRUE(Board::SilentPopBoard(true));
    EXPECT_TRUE(Board::PopToBoard('a', 3, true));
    // The bottom board is on top by now, and is told all the same.
    EXPECT_TRUE(Board::PopToBoard(&bottom, 4, true));
    EXPECT_FALSE(Board::PopAllBoards(true));
    EXPECT_FALSE(Board::BoardExists('f'));
    // Popped boards leave the stack at once, as BoardExists() shows, but are deleted only in the
    // next frame, after its update.
    EXPECT_EQ(Frame(), "d.popped2 a.popped3 a.popped4 a.update b.gone c.gone d.gone e.gone f.gone a.draw");

    EXPECT_TRUE(Board::PopBoard(5, true));
    mDevice.Tap(1, 1);
    mDevice.PressKey(engine::KEY_BACK);
    EXPECT_EQ(Events(), "a.gone");
}

TEST_F(Scene, AnOverlayTakesAllUpdatesAndInputUntilItAnswersNull)
{
    Show("a");
    auto* overlay = new Spy<Board>("o");
    overlay->mAnswer = overlay;
    Board::AddOverlayBoard(overlay);
    mDevice.TouchDown(10, 20);
    mDevice.PressKey(engine::KEY_BACK);
    EXPECT_EQ(Frame(), "o.touch1@10,20 o.back o.update a.draw o.draw");
    overlay->mAnswer = nullptr;
    EXPECT_EQ(Frame(), "o.update o.gone a.draw");
}

TEST_F(Scene, AModalDialogHoldsTheBoardStillAndReportsItsEnd)
{
    Board* owner = &Show("a");
    auto* dialog = new Spy<DDialog>("d", owner);
    // The dialog gets touches relative to its own corner: 110 - 100 = 10.
    dialog->mX = 100;
    Board::AddDialog(dialog);
    mDevice.TouchDown(110, 20);
    // A touch it doesn't want goes on to the board, which still gets no updates.
    dialog->mWantsInput = false;
    mDevice.TouchDown(110, 20);
    EXPECT_EQ(Frame(), "d.touch0@10,20 a.touch0@110,20 d.update a.draw d.draw");
    dialog->mAnswer = owner;
    EXPECT_EQ(Frame(), "d.update a.closed d.gone a.draw");
}

TEST_F(Scene, NotificationsTakeTurns)
{
    auto* first = new Spy<Notification>("m");
    Board::AddNotification(first);
    Board::AddNotification(new Spy<Notification>("n"));
    Events();
    EXPECT_EQ(Frame(), "m.idle m.draw");
    first->Done();
    // The second notification takes over in the frame that deletes the first, and is drawn before
    // it was ever idled.
    EXPECT_EQ(Frame(), "m.idle m.gone n.draw");
}

TEST_F(Scene, ADragPagesTheBoardAndSnapsToTheNearestPage)
{
    Show("a");
    Board::InitSweep(3, 1);
    mDevice.Drag(700, 300, 200, 300);
    // The drag covered 500 of the page's 800, more than half, so it settles on page 1 and doesn't
    // spring back.
    mDevice.Frames(200);
    EXPECT_FLOAT_EQ(Board::SweepX(), 800);

    Board::SetSweepPage(0, 0);
    mDevice.TouchDown(0, 300);
    // A move of 15 is too short to count as a drag; before the first page, even 790 shifts the
    // board by only 0.4 of a page.
    mDevice.TouchMove(15, 300);
    EXPECT_FLOAT_EQ(Board::SweepX(), 0);
    mDevice.TouchMove(790, 300);
    EXPECT_FLOAT_EQ(Board::SweepHPageF(), -0.4f);
}

TEST_F(Scene, NothingRunsOrSoundsInTheBackground)
{
    Show("a");
    AppDelegate application;
    application.OnBackground();
    EXPECT_EQ(Frame(), "");
    EXPECT_TRUE(mDevice.mAudio.mAllPaused);
    application.OnForeground();
    EXPECT_EQ(Frame(), "a.active a.update a.draw");
    EXPECT_FALSE(mDevice.mAudio.mAllPaused);
}

TEST_F(Scene, TheFirstIdentifiersSeenAreKept)
{
    GameFileDelete((std::string(Board::GetDataFolder()) + "dot.gif").c_str());
    EXPECT_TRUE(Board::SetDeviceID("first"));
    EXPECT_TRUE(Board::SetUniqueID(std::string(200, 'u').c_str()));
    Board::SaveID();
    // Copied, so that the check below compares with the value from before the second attempt.
    const std::string unique = Board::GetUniqueID();
    EXPECT_FALSE(Board::SetDeviceID("second"));
    EXPECT_FALSE(Board::SetUniqueID("second"));
    EXPECT_STREQ(Board::GetDeviceID(), "first");
    EXPECT_EQ(Board::GetUniqueID(), unique);
    EXPECT_EQ(unique.size(), 63u);
}

TEST(Board, TerritoriesCountAsTheirCountry)
{
    // Territories are matched in lower case, so "RE" stays as it is.
    for (const auto& [given, stored] : {std::pair{"re", "fr"}, {"RE", "RE"}, {"sj_NO", "no"}, {"d", "d"}}) {
        Board::SetCountryCode(given);
        EXPECT_STREQ(Board::GetCountryCode(), stored);
    }
}

} // namespace

/*
 * Feeds hand-made SDL events to a TouchInput and checks, frame by frame, which touches and keys
 * reach the scene. The fixture is itself that scene: an event goes through Send() into mInput and
 * waits there until Frame() has it delivered, and the hooks then write it as text into mHeard.
 * Frame() empties that text, so an expectation covers only what came since the frame before. The
 * last test stands apart and edits UTF-8 text in a LineEditor.
 */
#include "engine/desktop/TouchInput.h"
#include "engine/desktop/panel/LineEditor.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <utility>

namespace {

// A 16:9 window: the picture is 1200 x 900, with bars of 200 at its sides.
class DesktopInput : public testing::Test, public engine::Scene {
protected:
    void Button(Uint32 type, Uint8 button, int x, int y)
    {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void Move(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void Key(Uint32 type, SDL_Keycode key) { Send({.key = {.type = type, .keysym = {.sym = key}}}); }
    void Wheel(int y) { Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = y}}); }
    void Finger(Uint32 type, SDL_FingerID id)
    {
        Send({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.5f}});
    }

    // What one frame brings, with y counted from the top.
    std::string Frame()
    {
        mInput.Deliver(*this);
        return std::exchange(mHeard, "");
    }

    bool mInLevel = true;
    // Asked through the lambda, so a test can enter or leave the level between two events.
    engine::TouchInput mInput{[this] { return mInLevel; }};

private:
    // The picture's scale is 900 / 600 = 1.5, so the window's point 350,150 becomes (350 - 200) /
    // 1.5 = 100 and 150 / 1.5 = 100.
    void Send(const SDL_Event& event) { mInput.Handle(event, {{800, 600}, {1600, 900}}); }
    void Hear(const char* what, const engine::Touch& touch)
    {
        mHeard += what + std::to_string(touch.id) + "@" + std::to_string(int(touch.x)) + "," +
                  std::to_string(600 - int(touch.y)) + " ";
    }

    void updatef(float) override {}
    void draw() override {}
    void onTouchBegan(const engine::Touch& touch) override { Hear("down", touch); }
    void onTouchMoved(const engine::Touch& touch) override { Hear("move", touch); }
    void onTouchEnded(const engine::Touch& touch) override { Hear("up", touch); }
    void onKeyReleased(int keyCode) override { mHeard += "key" + std::to_string(keyCode); }

    std::string mHeard;
};

TEST_F(DesktopInput, AQuickClickLastsAFrameAndHoveringIsNoTouch)
{
    Move(300, 300);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 350, 150);
    // Both halves of the click come before the first frame, so the release has to be held back
    // until the second.
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 350, 150);
    Move(400, 400);
    EXPECT_EQ(Frame(), "down0@100,100 ");
    EXPECT_EQ(Frame(), "up0@100,100 ");
}

TEST_F(DesktopInput, BarsTakeNoPressAndADragStopsAtThePicturesEdge)
{
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 150);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 150);
    EXPECT_EQ(Frame(), "");

    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 350, 150);
    Move(1590, -20);
    EXPECT_EQ(Frame(), "down0@100,100 move0@799,0 ");
    // Lifts the finger where it last was, at 799,0; the button's own release afterwards must not
    // add a second "up".
    mInput.ReleaseAll();
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 350, 150);
    EXPECT_EQ(Frame(), "up0@799,0 ");
}

TEST_F(DesktopInput, TurningIsASecondFingerButOnlyInALevel)
{
    // Space and the wheel are sent without a position and reuse that of the right click, which
    // therefore comes first.
    const std::function<void()> taps[]{[&] { Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 350, 150); },
                                       [&] { Key(SDL_KEYDOWN, SDLK_SPACE); }, [&] { Wheel(-1); }};
    for (const auto& tap : taps) {
        mInLevel = true;
        tap();
        EXPECT_EQ(Frame(), "down1@100,100 ");
        EXPECT_EQ(Frame(), "up1@100,100 ");
        mInLevel = false;
        tap();
        EXPECT_EQ(Frame(), "");
    }
    mInLevel = true;
    Wheel(1);
    EXPECT_EQ(Frame(), "down1@100,100 move1@100,60 ");
}

TEST_F(DesktopInput, RealFingersAreNumberedAndAThirdIsIgnored)
{
    for (const SDL_FingerID id : {71, 72, 73})
        Finger(SDL_FINGERDOWN, id);
    EXPECT_EQ(Frame(), "down0@400,300 down1@400,300 ");
    // 73 was never given a number, so its release is silent, while 71 ends touch 0.
    for (const SDL_FingerID id : {73, 71})
        Finger(SDL_FINGERUP, id);
    EXPECT_EQ(Frame(), "up0@400,300 ");
}

TEST_F(DesktopInput, EscapeGoesBackOnlyIfTheGameSawItPressed)
{
    Key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(Frame(), "");
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(Frame(), "key6");
}

TEST(LineEditor, NeverCutsACharacterInHalf)
{
    engine::LineEditor editor;
    // The line break is dropped, so Backspace before the y removes the two bytes of é, and Delete
    // later the three of €.
    editor.Insert("Zoé\ny");
    editor.Left();
    editor.Backspace();
    editor.Insert("ë€");
    editor.Left();
    editor.Delete();
    EXPECT_EQ(editor.Text(), "Zoëy");

    editor.End();
    // "Zoëy" is 5 bytes, and 19 signs of 3 bytes bring it to 62; a twentieth would need 65 and is
    // refused whole.
    for (int i = 0; i < 40; ++i)
        editor.Insert("€");
    EXPECT_EQ(editor.Text().size(), 62u);
}

} // namespace

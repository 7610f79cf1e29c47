/*
 * Presses, drags and draws the buttons of an AlphaButtonManager and checks the identifiers it
 * returns, the states of the buttons and the boxes drawn. Add() makes a button and hands it to the
 * manager; Click() presses and releases at one point, and 0 stands for no button. The manager
 * remembers the button on which a press began, so what a move or a release returns depends on the
 * TouchBegan() before it.
 */
#include "framework/AlphaButton.h"
#include "framework/AlphaButtonManager.h"
#include "framework/Fixtures.h"

namespace {

using engine::Box;
using testing::ElementsAre;

class Buttons : public DrawingTest {
protected:
    Buttons()
    {
        AddPicture(mDevice, "button.png", 80, 20);
        mPicture = std::make_unique<PCImage>("button.png", 0u, false);
        mPicture->SetCols(2, false, false);
    }

    // 40 by 20.
    AlphaButton& Add(int id, int x, int y)
    {
        auto* button = new AlphaButton(id);
        button->setImage(mPicture.get(), true);
        button->setPosition(x, y);
        mManager.AddButton(button);
        return *button;
    }

    int Click(int x, int y)
    {
        mManager.TouchBegan(x, y, 0);
        return mManager.TouchEnded(x, y, 0);
    }

    std::unique_ptr<PCImage> mPicture;
    // Declared after the picture, so it is destroyed before the image that its buttons were given.
    AlphaButtonManager mManager;
};

TEST_F(Buttons, TheLastButtonThatCanBeHitIsClicked)
{
    Add(1, 100, 100).setVisible(false);
    AlphaButton& upper = Add(2, 120, 100);
    EXPECT_EQ(Click(100, 100), 1);
    EXPECT_EQ(Click(125, 119), 2);
    EXPECT_EQ(Click(160, 100), 0);
    // The button covers x from 120 to 159; one pixel of padding on the right takes in 160.
    upper.setPadding(0, 0, 1, 0);
    EXPECT_EQ(Click(160, 100), 2);
    upper.mHitEnabled = false;
    EXPECT_EQ(Click(125, 100), 1);
    mManager.DisableAll();
    EXPECT_EQ(Click(125, 100), 0);
}

TEST_F(Buttons, SlidingOffCancelsAClickAndSlidingBackRestoresIt)
{
    AlphaButton& button = Add(1, 0, 0);
    Add(2, 100, 0);
    EXPECT_EQ(mManager.TouchBegan(5, 5, 0), 1);
    // While button 1 is held, a second press is ignored, and sliding onto button 2 doesn't click
    // that one either.
    EXPECT_EQ(mManager.TouchBegan(105, 5, 0), 0);
    EXPECT_EQ(mManager.TouchMoved(105, 5, 0), 0);
    EXPECT_EQ(button.state(), BUTTON_STATE_NORMAL);
    EXPECT_EQ(mManager.TouchEnded(105, 5, 0), 0);

    mManager.TouchBegan(5, 5, 0);
    mManager.TouchMoved(70, 5, 0);
    EXPECT_EQ(mManager.TouchMoved(6, 5, 0), 1);
    EXPECT_EQ(mManager.TouchEnded(6, 5, 0), 1);
}

TEST_F(Buttons, APressEndsWhenTheManagerIsDisabledOrTheButtonRemoved)
{
    AlphaButton& button = Add(1, 0, 0);
    mManager.TouchBegan(5, 5, 0);
    mManager.SetDisabled(true);
    EXPECT_EQ(button.state(), BUTTON_STATE_NORMAL);
    EXPECT_EQ(Click(5, 5), 0);
    mManager.SetDisabled(false);
    // Enabling the manager again doesn't bring back the press that disabling ended.
    EXPECT_EQ(mManager.TouchEnded(5, 5, 0), 0);

    mManager.TouchBegan(5, 5, 0);
    mManager.Remove(1, true);
    EXPECT_EQ(mManager.TouchEnded(5, 5, 0), 0);
    EXPECT_FALSE(mManager.HasButton(1));
}

TEST_F(Buttons, ACheckBoxTogglesOnTheWayDown)
{
    AlphaButton& box = Add(1, 0, 0);
    box.setIsCheckbox(true);
    for (const bool checked : {true, false, true}) {
        EXPECT_EQ(mManager.TouchBegan(5, 5, 0), 1);
        // Sliding off cancels an ordinary click, but the toggle was made by the press and stays.
        EXPECT_EQ(mManager.TouchMoved(500, 5, 0), 0);
        EXPECT_EQ(mManager.TouchEnded(500, 5, 0), 0);
        EXPECT_EQ(box.checked(), checked);
    }
}

TEST_F(Buttons, ASliderKeepsItsGripAndStaysOnItsTrack)
{
    AlphaButton& slider = Add(1, 100, 0);
    slider.makeSlider(200, false);
    mManager.TouchBegan(105, 5, 0);
    // The press was 5 inside the button, so x 155 puts its edge at 150, which is 50 of 200; y
    // plays no part.
    mManager.TouchMoved(155, 90, 0);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 0.25f);
    mManager.TouchMoved(700, 5, 0);
    mManager.Draw(&g);
    EXPECT_THAT(TakeBoxes(), ElementsAre(Box{300, 0, 40, 20}));
    EXPECT_EQ(mManager.TouchEnded(700, 5, 0), 1);
    EXPECT_EQ(slider.mSliderPos, 200);

    // A press on the bare track centres the button there: 220 - 100 - 40 / 2 = 100, half of 200.
    EXPECT_EQ(Click(220, 5), 1);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 0.5f);

    // A vertical slider counts backwards, with the value 1 at position 0; a track without length
    // gives 0, where a plain division would be by zero.
    slider.makeSlider(200, true);
    slider.setSliderVal(1.5f);
    EXPECT_EQ(slider.mSliderPos, 0);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 1);
    slider.makeSlider(0, true);
    EXPECT_FLOAT_EQ(slider.sliderVal(), 0);
}

TEST_F(Buttons, AZoneFollowsTheFingerThatHoldsIt)
{
    auto* zone = new AlphaButton(1);
    zone->setSize(50, 50);
    mManager.AddZone(zone);
    mManager.TouchBegan(5, 5, 0);
    EXPECT_EQ(zone->state(), BUTTON_STATE_NORMAL);
    // The press alone left the zone normal; this move lets finger 7 take hold, so the release of
    // finger 8 changes nothing.
    mManager.TouchMoved(5, 5, 7);
    mManager.TouchEnded(5, 5, 8);
    EXPECT_EQ(zone->state(), BUTTON_STATE_PRESSED);
    mManager.TouchMoved(90, 5, 7);
    EXPECT_EQ(zone->state(), BUTTON_STATE_NORMAL);
}

TEST_F(Buttons, APressedButtonMovesItsCelAndItsBoundedCaption)
{
    AddFont(mDevice);
    ImageFont font("fonts/test.fnt", false);
    AlphaButton& button = Add(1, 400, 100);
    button.setCel(BUTTON_STATE_PRESSED, 1, false);
    button.setPressedOffset(1, 2);
    button.setText(std::string(100, 'a').c_str(), &font, 0, 3);
    button.setTextColor(BUTTON_STATE_PRESSED, 255, 0, 0, 255, false);
    mManager.TouchBegan(405, 105, 0);
    g.SetColor(9, 9, 9, 128);
    mManager.Draw(&g);

    const auto quads = TakeQuads();
    // One quad is the button's, and 31 are the letters left of a caption of 100.
    ASSERT_EQ(quads.size(), 1u + 31);
    EXPECT_EQ(quads[0].box, (Box{401, 102, 40, 20}));
    EXPECT_FLOAT_EQ(quads[0].from.x, 0.5f);
    // The caption is centred on 401 + 20 = 421, its 31 letters taking 310 at 10 each; y is 100 + 2
    // + 3.
    EXPECT_EQ(quads[1].box, (Box{421 - 155, 105, 8, 20}));
    EXPECT_EQ(quads[1].color, (engine::Color{255, 0, 0, 128}));
    // Drawing the red caption must leave the caller's colour as it was.
    EXPECT_EQ(g.GetRed(), 9);
}

} // namespace

/*
 * Zones and buttons see each touch on their own terms: zones are pressed and let go by touch id,
 * while buttons share the one mActive slot. TouchBegan() fills that slot through Press() or
 * JumpThumb(), TouchMoved() drags a slider or tests whether the finger is still on a plain button,
 * and TouchEnded() empties it and gives the click. mGrabOffset is set when a slider is grabbed and
 * holds for that drag.
 */
#include "framework/AlphaButtonManager.h"

#include "framework/PCImage.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kNoButton = 0;
constexpr unsigned kNoTouch = 0;

int AlongTrack(const AlphaButton& slider, int x, int y)
{
    return slider.mSliderKind == SLIDER_VERTICAL ? y - slider.mY : x - slider.mX;
}

bool IsOnTrack(const AlphaButton& button, int x, int y)
{
    // The track starts at the button's position and is mSliderRange longer than the thumb: a 40
    // wide thumb with a range of 200 gives 240. JumpThumb() relies on the test for mImage.
    if (!button.isSlider() || button.disabled() || !button.mImage)
        return false;
    const bool vertical = button.mSliderKind == SLIDER_VERTICAL;
    const int width = button.mImage->GetCelWidth() + (vertical ? 0 : button.mSliderRange);
    const int height = button.mImage->GetCelHeight() + (vertical ? button.mSliderRange : 0);
    return x >= button.mX && x < button.mX + width && y >= button.mY && y < button.mY + height;
}

void HoldZone(AlphaButton& zone, unsigned touchId)
{
    // Changes the two together, so that a zone is pressed while it holds a touch id.
    zone.setChecked(touchId != kNoTouch);
    zone.mZoneTouch = touchId;
}

} // namespace

AlphaButton* AlphaButtonManager::AddButton(int id)
{
    auto* button = new AlphaButton(id);
    AddButton(button);
    return button;
}

void AlphaButtonManager::Remove(AlphaButton* button, bool deleteIt)
{
    // The active button may be the one about to be deleted, so a press in progress is dropped
    // first, whichever button goes. Without deleteIt, the button is left to the caller.
    mActive = nullptr;
    mButtons.Remove(button);
    if (deleteIt)
        delete button;
}

void AlphaButtonManager::Remove(int id, bool deleteIt)
{
    if (AlphaButton* button = GetButton(id))
        Remove(button, deleteIt);
}

void AlphaButtonManager::Clear()
{
    mButtons.DeleteItems();
    mZones.DeleteItems();
    mActive = nullptr;
    mGrabOffset = 0;
}

AlphaButton* AlphaButtonManager::GetButton(int id) const
{
    const auto found = std::find_if(mButtons.begin(), mButtons.end(), [id](AlphaButton* b) { return b->id() == id; });
    return found == mButtons.end() ? nullptr : *found;
}

bool AlphaButtonManager::HasButton(const AlphaButton* button) const
{
    return std::find(mButtons.begin(), mButtons.end(), button) != mButtons.end();
}

bool AlphaButtonManager::GetButtonTraverser(Traverser<AlphaButton*>& traverser) const
{
    if (!mButtons.IsEmpty())
        traverser = {mButtons.Head(), mButtons.Head(), 0};
    return !mButtons.IsEmpty();
}

int AlphaButtonManager::TouchBegan(int x, int y, unsigned touchId)
{
    if (mDisabled)
        return kNoButton;
    // Zones come before the mActive test, so they can be pressed while a button is held.
    for (AlphaButton* zone : mZones) {
        if (touchId != kNoTouch && zone->state() == BUTTON_STATE_NORMAL && zone->over(x, y))
            HoldZone(*zone, touchId);
    }
    if (mActive)
        return kNoButton;

    AlphaButton* hit = nullptr;
    AlphaButton* track = nullptr;
    // Runs to the end so that the last match, which is drawn on top, wins. A direct hit beats a
    // bare track.
    for (AlphaButton* button : mButtons) {
        if (button->over(x, y))
            hit = button;
        else if (IsOnTrack(*button, x, y))
            track = button;
    }
    if (hit)
        Press(*hit, x, y);
    else if (track)
        JumpThumb(*track, x, y);
    return mActive ? mActive->id() : kNoButton;
}

void AlphaButtonManager::Press(AlphaButton& button, int x, int y)
{
    mActive = &button;
    button.setChecked(!button.isCheckbox() || !button.checked());
    // With the thumb at 50 and the finger 60 along the track, the offset is -10; dragging to 70
    // then gives 60, so the thumb does not jump.
    if (button.isSlider())
        mGrabOffset = button.mSliderPos - AlongTrack(button, x, y);
}

void AlphaButtonManager::JumpThumb(AlphaButton& slider, int x, int y)
{
    const PCImage* thumb = slider.mOverImage ? slider.mOverImage : slider.mImage;
    // Centres the thumb on the finger: a 40 wide one touched at 100 goes to 80. Near the track's
    // start the position can be negative while the touch lasts.
    mGrabOffset = -(slider.mSliderKind == SLIDER_VERTICAL ? thumb->GetCelHeight() : thumb->GetCelWidth()) / 2;
    slider.mSliderPos = AlongTrack(slider, x, y) + mGrabOffset;
    slider.setState(BUTTON_STATE_PRESSED);
    mActive = &slider;
}

int AlphaButtonManager::TouchMoved(int x, int y, unsigned touchId)
{
    if (mDisabled)
        return kNoButton;
    for (AlphaButton* zone : mZones) {
        const bool held = zone->mZoneTouch == touchId;
        // The two differ when the touch has crossed the edge: a holder that left lets go, and a
        // touch that slid on takes the zone.
        if (touchId != kNoTouch && !zone->disabled() && held != zone->over(x, y))
            HoldZone(*zone, held ? kNoTouch : touchId);
    }
    if (!mActive)
        return kNoButton;
    if (mActive->isSlider()) {
        mActive->mSliderPos = AlongTrack(*mActive, x, y) + mGrabOffset;
        return mActive->id();
    }
    if (mActive->isCheckbox())
        return kNoButton;
    mActive->setChecked(mActive->over(x, y));
    return ButtonTouched(true);
}

int AlphaButtonManager::TouchEnded(int, int, unsigned touchId)
{
    if (mDisabled)
        return kNoButton;
    for (AlphaButton* zone : mZones) {
        if (touchId != kNoTouch && !zone->disabled() && zone->mZoneTouch == touchId)
            HoldZone(*zone, kNoTouch);
    }
    // Must be read first, since the lines below clear mActive and the state that it looks at.
    const int clicked = ButtonTouched(true);
    AlphaButton* button = std::exchange(mActive, nullptr);
    // A check box toggled and gave its id when the touch began, so it keeps its state here.
    if (!button || button->isCheckbox())
        return kNoButton;
    if (button->isSlider())
        button->correctSlider();
    button->setState(BUTTON_STATE_NORMAL);
    return clicked;
}

int AlphaButtonManager::ButtonTouched(bool pressedOnly) const
{
    return mDisabled || !mActive || (pressedOnly && !mActive->checked()) ? kNoButton : mActive->id();
}

void AlphaButtonManager::Abort()
{
    AlphaButton* button = std::exchange(mActive, nullptr);
    if (button && (button->checked() || button->state() == BUTTON_STATE_OVER))
        button->setState(BUTTON_STATE_NORMAL);
}

void AlphaButtonManager::SetDisabled(bool disabled)
{
    mDisabled = disabled;
    AlphaButton* button = disabled ? std::exchange(mActive, nullptr) : nullptr;
    if (button && button->checked())
        button->setState(BUTTON_STATE_NORMAL);
}

void AlphaButtonManager::DisableAll()
{
    for (AlphaButton* button : mButtons)
        button->setDisabled(true);
    mActive = nullptr;
}

void AlphaButtonManager::EnableAll()
{
    // Also wakes buttons that were disabled singly, and unticks check boxes, as setDisabled(false)
    // gives the normal state.
    for (AlphaButton* button : mButtons)
        button->setDisabled(false);
}

void AlphaButtonManager::UpdateF(float step)
{
    for (AlphaButton* button : mButtons)
        button->updateF(step);
}

void AlphaButtonManager::Draw(Graphics* g)
{
    for (AlphaButton* button : mButtons) {
        if (button->letManagerDraw())
            button->draw(g);
    }
}

void AlphaButtonManager::MoveButtons(int dx, int dy)
{
    for (AlphaButton* button : mButtons)
        button->move(dx, dy);
}

void AlphaButtonManager::ExpandButtons(float cx, float cy, float sx, float sy)
{
    // Works on centres and leaves the size alone: position 100, size 40, centre 200 and factor 2
    // take the middle from 120 to 40, so the position becomes 20.
    const auto spread = [](int at, int size, float centre, float factor) {
        const int half = size / 2;
        return int((float(at + half) - centre) * factor + centre) - half;
    };
    for (AlphaButton* button : mButtons)
        button->setPosition(spread(button->mX, button->mWidth, cx, sx), spread(button->mY, button->mHeight, cy, sy));
}

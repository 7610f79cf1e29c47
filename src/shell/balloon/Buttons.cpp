// A balloon's buttons and the pointer events that work them.

#include "engine/Log.h"
#include "framework/AlphaButton.h"
#include "framework/Board.h"
#include "framework/PCImage.h"
#include "shell/Balloon.h"
#include "shell/Resources.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kMaxCaptionLength = 63;
constexpr int kCaptionY = 31;

// From the edges of the balloon's picture.
constexpr int kBottomMargin = 22;
constexpr int kNextRightMargin = 44;
constexpr int kAnswerLeftMargin = 40;
constexpr int kAnswerRightMargin = 38;

// Cel 0 is the resting picture and cel 1 the one under the pointer. The caller owns the button.
AlphaButton* NewButton(int id, PCImage* image)
{
    auto* button = new AlphaButton(id);
    button->setImage(image, true);
    button->setCel(BUTTON_STATE_NORMAL, 0, false);
    button->setCel(BUTTON_STATE_OVER, 1, false);
    return button;
}

} // namespace

void Balloon::BuildButtons()
{
    // The ids also index mSlots in showButton, so each button needs its own.
    m_NextButton = NewButton(BALLOON_NEXT, BALLON_BUTTON_NEXT);
    m_YesButton = NewButton(BALLOON_YES, BALLON_BUTTON);
    m_NoButton = NewButton(BALLOON_NO, BALLON_BUTTON);
    m_YesButton->setPressedOffset(1, 1);
    m_NoButton->setPressedOffset(1, 1);
}

void Balloon::DisposeButtons()
{
    // Each pointer is cleared as its button goes, so a second call deletes nothing.
    delete std::exchange(m_NextButton, nullptr);
    delete std::exchange(m_YesButton, nullptr);
    delete std::exchange(m_NoButton, nullptr);
}

void Balloon::setYesButton(std::string_view caption)
{
    mYesText = caption.substr(0, kMaxCaptionLength);
    mHasYes = true;
}

void Balloon::setNoButton(std::string_view caption)
{
    mNoText = caption.substr(0, kMaxCaptionLength);
    mHasNo = true;
}

void Balloon::setValueInput(int min, int max, int value)
{
    mValueMin = min;
    mValueMax = max;
    // The lower bound is applied last and wins if min exceeds max. With 1 to 10, a value of 12
    // becomes 10.
    mValue = std::max(min, std::min(value, max));
    mHasValueInput = true;
}

bool Balloon::hasButton() const
{
    return mSlots[BALLOON_NEXT] || mSlots[BALLOON_YES] || mSlots[BALLOON_NO];
}

// Lays out the buttons for the current page. It reads the balloon's position and picture, so both
// must be set first, and it must run again when the page changes.
void Balloon::submit()
{
    mRevealed = 0;
    // These may point at buttons that the new page doesn't show.
    mHovered = nullptr;
    mPressed = nullptr;
    mSlots = {};

    const int right = mBalloonX + mImage->GetWidth();
    // With three pages, pages 0 and 1 get only the next button, and page 2 gets the answers.
    if (mPage < mPageCount - 1) {
        showButton(m_NextButton, BALLON_BUTTON_NEXT, right - BALLON_BUTTON_NEXT->GetCelWidth(0) - kNextRightMargin);
        return;
    }
    if (!mHasYes)
        return;

    const int rightPlace = right - BALLON_BUTTON->GetCelWidth(0) - kAnswerRightMargin;
    // A lone yes takes the right-hand place and moves left when there is a no. With a picture 400
    // wide at x 100 and a button 90 wide, the places are 140 and 372.
    showButton(m_YesButton, BALLON_BUTTON, mHasNo ? mBalloonX + kAnswerLeftMargin : rightPlace);
    m_YesButton->setText(mYesText.c_str(), FONT_AURIOL12, 0, kCaptionY);
    if (mHasNo) {
        showButton(m_NoButton, BALLON_BUTTON, rightPlace);
        m_NoButton->setText(mNoText.c_str(), FONT_AURIOL12, 0, kCaptionY);
    }
}

void Balloon::showButton(AlphaButton* button, PCImage* image, int x)
{
    button->setPosition(x, mBalloonY + mImage->GetHeight() - image->GetCelHeight(0) - kBottomMargin);
    button->setState(BUTTON_STATE_NORMAL);
    // A button in a slot is drawn and can be hovered.
    mSlots[button->id()] = button;
}

void Balloon::mouseMove(int x, int y, bool force)
{
    if (mPause > 0 && !force)
        return;

    if (mHovered)
        mHovered->setState(BUTTON_STATE_NORMAL);
    mHovered = nullptr;
    for (AlphaButton* button : mSlots) {
        if (button && button->state() != BUTTON_STATE_DISABLED && button->over(x, y, false))
            mHovered = button;
    }
    if (mHovered)
        mHovered->setState(BUTTON_STATE_OVER);
}

bool Balloon::mouseDown(int x, int y)
{
    if (mPause > 0)
        return mOkToPass;

    // Finds the button under this press even if no move came before it.
    mouseMove(x, y);
    engine::Log("ORMALIS: balloon:mousedown, passed pause");
    if (!mHovered)
        return mOkToPass;
    if (!mPressed)
        Board::PlaySound(SOUND_MOUSE_CLICK, 1, 0, 1);
    mPressed = mHovered;
    return false;
}

void Balloon::mouseDrag(int x, int y)
{
    if (mPause > 0 || !mPressed)
        return;
    const bool over = mPressed->over(x, y, false);
    // Off the button the hover is dropped, which makes mouseUp ignore the release; dragging back
    // restores it.
    mHovered = over ? mPressed : nullptr;
    mPressed->setState(over ? BUTTON_STATE_OVER : BUTTON_STATE_NORMAL);
}

int Balloon::mouseUp(int x, int y)
{
    if (mPause > 0 || !mPressed || mPressed != mHovered)
        return BALLOON_NO_ANSWER;

    switch (const int id = mPressed->id()) {
    case BALLOON_YES:
    case BALLOON_NO:
        return id;
    case BALLOON_NEXT:
        ++mPage;
        submit();
        // submit cleared the hover, so a pointer that hasn't moved is matched against the new
        // buttons.
        mouseMove(x, y);
        break;
    case BALLOON_MINUS:
        mValue = std::max(mValue - 1, mValueMin);
        break;
    case BALLOON_PLUS:
        mValue = std::min(mValue + 1, mValueMax);
        break;
    }
    return BALLOON_NO_ANSWER;
}

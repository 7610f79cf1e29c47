// A balloon's pages and their reveal. Its buttons, placing and drawing are in shell/balloon/.

#include "shell/Balloon.h"

#include "framework/AlphaButton.h"
#include "framework/Board.h"
#include "shell/Resources.h"

#include <algorithm>

namespace {

// Alpha steps per tick: from 0 to 255 takes 64 ticks, and back to 0 takes 22.
constexpr int kFadeInRate = 4;
constexpr int kFadeOutRate = 12;
constexpr char kRunMarker = '^';

struct MouthFrame {
    int cel;
    int ticks;
};
// One loop lasts 110 ticks.
constexpr MouthFrame kTalkFrames[] = {{1, 20}, {2, 20}, {1, 20}, {0, 10}, {2, 20}, {1, 20}};

// Paces the slow text of all balloons alike.
int sRevealToggle = 0;

} // namespace

PCImage* Balloon::PictureFor(int size)
{
    switch (size) {
    case BALLOON_SMALL:
        return BALLON_SMALL;
    case BALLOON_MEDIUM:
        return BALLON_MEDIUM;
    case BALLOON_MEDIUM_LARGE:
        return BALLON_MEDIUM_LARGE;
    case BALLOON_WIDE:
        return BALLON_WIDE;
    default:
        return BALLON_NORMAL;
    }
}

Balloon::Balloon(int id, int size, int portrait, int centred, unsigned char r, unsigned char g, unsigned char b,
                 unsigned char a)
    : mPopUpSound(SOUND_BALLOON), mCentred(centred != 0), mSize(size), mPortrait(portrait),
      mImage(PictureFor(size)), mTint{r, g, b, a}, mId(id)
{
    for (const MouthFrame& frame : kTalkFrames)
        mTalkAnimation.addFrame(frame.cel, frame.ticks, 0, 0);
    mTalkAnimation.setLooped(true);

    if (m_RefCount++ == 0)
        BuildButtons();
}

Balloon::~Balloon()
{
    // The buttons are shared, so a state left by this balloon would show up in the next one. They
    // are put back before the count falls, because the last balloon disposes of them.
    for (AlphaButton* button : {m_NextButton, m_YesButton, m_NoButton}) {
        if (button)
            button->setState(BUTTON_STATE_NORMAL);
    }
    if (--m_RefCount == 0)
        DisposeButtons();
}

void Balloon::addPage(std::string_view text, unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    // A page beyond the fifth is dropped, and its colour with it. Otherwise the page added last
    // sets the colour.
    if (mPageCount == kMaxPages)
        return;
    mPages[mPageCount++] = text;
    mTextColor = {r, g, b, a};
}

void Balloon::setShowAllText(bool all)
{
    // At full length revealLetter has nothing left to do, so the page reports neither its start
    // nor its completion.
    mRevealed = all ? pageLength() : 0;
}

int Balloon::pageLength() const
{
    return static_cast<int>(mPages[mPage].size());
}

int Balloon::update()
{
    // With the default pause of 1, the first tick only plays the sound; fading, letters and mTimer
    // start on the next.
    if (mPause > 0) {
        if (--mPause == 0)
            Board::PlaySound(mPopUpSound, 1, 0, 1);
        return BALLOON_NO_EVENT;
    }

    if (mTimer != 0)
        --mTimer;
    fade();
    sRevealToggle = 1 - sRevealToggle;
    const int event = sRevealToggle == 0 || mFastText ? revealLetter() : BALLOON_NO_EVENT;
    moveMouth();
    return event;
}

void Balloon::fade()
{
    mAlpha = std::clamp(mAlpha + (mFadingIn ? kFadeInRate : -kFadeOutRate), 0, 255);
}

int Balloon::revealLetter()
{
    if (mRevealed >= pageLength())
        return BALLOON_NO_EVENT;

    const bool first = mRevealed == 0;
    if (first && mCharacter != 0) {
        mTalking = &mTalkAnimation;
        mTalking->init();
    }

    const std::string& page = mPages[mPage];
    // In "ab^cd^e" the count goes 1, 5, 6, 7: at 2 it meets the marker and jumps to the closing
    // one. At full length the index reads the string's terminating null, which is no marker.
    ++mRevealed;
    // A player's name can bring a marker that is never closed.
    if (page[mRevealed] == kRunMarker)
        mRevealed = static_cast<int>(std::min(page.find(kRunMarker, mRevealed + 1), page.size()));

    // Completion wins over the start, so a page of one letter reports only that it is complete.
    if (mRevealed < pageLength())
        return first ? BALLOON_PAGE_STARTED : BALLOON_NO_EVENT;
    mTalking = nullptr;
    return atLastPage() ? BALLOON_LAST_PAGE_COMPLETE : BALLOON_PAGE_COMPLETE;
}

void Balloon::moveMouth()
{
    // The last letter clears mTalking before this runs, so the mouth returns to cel 0 on that same
    // tick.
    if (mTalking)
        mTalking->update();
    mMouthCel = mTalking ? mTalking->col() : 0;
}

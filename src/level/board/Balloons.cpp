// The fairy's speech balloon, from its making to its fading away.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "framework/Graphics.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// A remark lies left of Pim's shoulder, clear of her wings and dress, its pointer reaching for her wand; or above her
// head, where lessons go, when that covers less of the jewelry. Either way it ends above the tool buttons, which stay
// in use while she speaks.
struct RemarkTip {
    int x, y;
};
constexpr std::array<RemarkTip, 4> kShoulderTips{{
    {728, 330}, // small
    {728, 330}, // medium
    {708, 330}, // medium large, which has no indent
    {775, 325}, // normal
}};
constexpr RemarkTip kAboveHeadTip{740, 316}; // the picture ends above her hair and left of the Menu button
constexpr int kToolButtonsTop = 431;

int SizeFor(std::size_t length, bool nonBlocking)
{
    if (nonBlocking && length < 70)
        return length < 20 ? BALLOON_SMALL : BALLOON_MEDIUM;
    // A button takes the room of thirty letters.
    return length < (nonBlocking ? 135 : 105) ? BALLOON_MEDIUM_LARGE : BALLOON_NORMAL;
}

} // namespace

void GameBoard::FairyUpdate()
{
    const bool mayTalk = !mBalloon || mBalloon->mPause == 0;
    for (int sparkles = mFairy.Update(mTickCount, mEnemy.mActive, mayTalk); sparkles > 0; --sparkles)
        AddFairyParticle();
}

// Fills a new balloon, places it and starts it. A blocking one is answered with "Ok".
void GameBoard::Raise(Balloon& balloon, const Speech& speech) const
{
    balloon.setFastText(true);
    balloon.setPos(speech.x, speech.y, speech.side);
    balloon.addPage(speech.text);
    if (speech.hasOk)
        balloon.setYesButton("Ok");
    balloon.setPause(speech.pause);
    balloon.mTimer = speech.life;
    balloon.submit();
    balloon.mouseMove(mMouseX, mMouseY, true);
}

void GameBoard::RaiseFairyBalloon(int size, int portrait, const Speech& speech)
{
    mBalloon.reset();
    mBalloon = std::make_unique<Balloon>(0, size, portrait, true);
    if (size == BALLOON_SMALL)
        mBalloon->mAlign = ALIGN_CENTER;
    Raise(*mBalloon, speech);
    mBalloonNonBlocking = !speech.hasOk;
}

void GameBoard::AddFairyBalloon(const char* text, int pause, int side, bool nonBlocking)
{
    const std::size_t length = std::strlen(text);
    const int size = SizeFor(length, nonBlocking);
    Speech speech{.text = text, .pause = pause, .life = 7 * static_cast<int>(length) + 200, .side = side};
    if (side == BALLOON_BELOW_LEFT && mLevelEndState == LEVEL_PLAYING) {
        PlaceRemark(speech, size);
    } else if (side == BALLOON_BELOW_LEFT) {
        // At the end the sign fills the middle of the cloth and the buttons take no more touches: the remark stays
        // below her shoulder, under the sign.
        speech.x = kShoulderTips[size].x;
        speech.y = kShoulderTips[size].y;
    }
    RaiseFairyBalloon(size, PORTRAIT_NONE, speech);
    mBalloonNonBlocking = nonBlocking;
}

void GameBoard::PlaceRemark(Speech& speech, int size) const
{
    const RemarkTip& usual = kShoulderTips[size];
    const BRRect atShoulder = Balloon::PictureArea(size, usual.x, usual.y, BALLOON_BELOW_LEFT);
    // Raised just clear of the buttons, so long as its pointer still reaches her.
    const int raisedTip = std::min(usual.y, usual.y - (atShoulder.y + atShoulder.height - kToolButtonsTop));
    const BRRect raised = Balloon::PictureArea(size, usual.x, raisedTip, BALLOON_BELOW_LEFT);
    const BRRect aboveHead = Balloon::PictureArea(size, kAboveHeadTip.x, kAboveHeadTip.y, BALLOON_ABOVE_LEFT);
    if (raisedTip >= mFairy.mY && CellsUnder(raised) <= CellsUnder(aboveHead)) {
        speech.x = usual.x;
        speech.y = raisedTip;
    } else {
        speech.x = kAboveHeadTip.x;
        speech.y = kAboveHeadTip.y;
        speech.side = BALLOON_ABOVE_LEFT;
    }
}

int GameBoard::CellsUnder(const BRRect& area) const
{
    int count = 0;
    for (const Cell& cell : mPuzzle.FilledCells())
        count += area.Intersects({mPuzzle.ScreenX(cell), mPuzzle.ScreenY(cell), cell.mWidth, cell.mHeight});
    return count;
}

// A passing remark, under which play goes on.
void GameBoard::Say(const std::string& text)
{
    AddFairyBalloon(text.c_str(), 0, BALLOON_BELOW_LEFT, true);
}

void GameBoard::UpdateBalloons()
{
    if (!mBalloon->mFadingIn && mBalloon->mAlpha == 0) {
        DeleteBalloons();
        return;
    }
    if (mBalloon->mFadingIn && mBalloon->mTimer == 1) {
        hideInfoBalloon();
        return;
    }
    const int event = mBalloon->update();
    if (mBalloon->mFadingIn)
        ActOutSpeech(event);
    for (Balloon* extra : {mBalloon2.get(), mBalloon3.get()})
        if (extra)
            extra->update();
}

void GameBoard::ActOutSpeech(int balloonEvent)
{
    if (balloonEvent == BALLOON_PAGE_STARTED) {
        mFairy.Chatter();
    } else if (balloonEvent != BALLOON_NO_EVENT) {
        if (mTutorialPointerStep != 0)
            mFairy.Celebrate(true);
        mFairy.mTalk = false;
        mFairy.mTalkFrame = 0;
    }
}

void GameBoard::DeleteBalloons()
{
    mBalloon.reset();
    mBalloon2.reset();
    mBalloon3.reset();
    mBalloonNonBlocking = mTutorialStopsFeed = false;
}

void GameBoard::hideInfoBalloon()
{
    engine::Log("ORMALIS hideInfoBalloon passed some shit");
    mTutorialPointerShowing = false;
    if (mBalloon)
        mFairy.mTalk = false;
    // The studio does not see a balloon through its fade.
    if (mDesignMode)
        DeleteBalloons();
    for (Balloon* balloon : {mBalloon.get(), mBalloon2.get(), mBalloon3.get()})
        if (balloon)
            balloon->mFadingIn = false;
}

bool GameBoard::handleBalloonMessage(int result)
{
    if (result < BALLOON_NEXT) {
        engine::Log("ORMALIS: balloon mouseup returned 0");
        return false;
    }
    engine::Log("ORMALIS: balloon mouseup returned > 0");
    TakePress();
    if (result == BALLOON_NEXT) {
        engine::Log("ORMALIS: was next button");
    } else if (result == BALLOON_YES || result == BALLOON_NO) {
        engine::Log("ORMALIS: hide info balloon");
        hideInfoBalloon();
    }
    return true;
}

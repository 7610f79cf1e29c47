// Touches. The first finger is the pointer; a second finger turns the held piece.
#include "level/GameBoard.h"

#include "engine/Log.h"
#include "level/Jewels.h"

#include <cstdlib>

namespace {

constexpr unsigned kFirstFinger = 0;
constexpr unsigned kSecondFinger = 1;
// Vertical pixels the second finger must travel for one turn.
constexpr int kSwipePerTurn = 25;
constexpr int kTurnForward = 1;
constexpr int kTurnBack = 2;

// Touches send PRIMARY. MouseDown() and MouseUp() also tell the other codes apart.
enum PressCode { SECONDARY_DOUBLE = -2, SECONDARY = -1, PRIMARY = 1, PRIMARY_DOUBLE = 2 };

} // namespace

void GameBoard::TouchBegan(int x, int y, unsigned touchID)
{
    if (touchID == kSecondFinger) {
        mSecondTouchX = x;
        mSecondTouchY = y;
        // Stays false until a swipe turns the piece, which is how TouchEnded() recognises a tap.
        mSecondTouchDone = false;
    } else if (touchID == kFirstFinger && !mButtonManager.TouchBegan(x, y, touchID)) {
        MouseMove(x, y);
        MouseDown(x, y, PRIMARY);
    }
}

void GameBoard::TouchMoved(int x, int y, unsigned touchID)
{
    if (touchID == kSecondFinger && std::abs(y - mSecondTouchY) >= kSwipePerTurn) {
        TurnBySecondFinger(y > mSecondTouchY ? kTurnForward : kTurnBack);
        // Measuring starts afresh after each turn. In moves of ten pixels, a swipe of 60 turns the
        // piece at 30 and again at 60; a single jump of 60 turns it once.
        mSecondTouchY = y;
    } else if (touchID == kFirstFinger && !mButtonManager.TouchMoved(x, y, touchID)) {
        MouseDrag(x, y);
    }
}

void GameBoard::TouchEnded(int x, int y, unsigned touchID)
{
    // A tap counts as one turn forward. After a swipe, lifting the finger adds nothing.
    if (touchID == kSecondFinger && !mSecondTouchDone)
        TurnBySecondFinger(kTurnForward);
    if (touchID != kFirstFinger)
        return;
    // An id of 0 means that no button was released, and the lift then belongs to the board.
    if (const int id = mButtonManager.TouchEnded(x, y, touchID))
        ButtonDepress(id);
    else
        LiftFinger(x, y);
}

void GameBoard::TurnBySecondFinger(int request)
{
    mRotateRequest = request;
    mSecondTouchDone = true;
    // Handled at once, so that the turn does not wait for the next update.
    MouseRotateUpdate();
}

// Lifting the finger is the press that lets a piece go, and it is settled within the event.
void GameBoard::LiftFinger(int x, int y)
{
    if (mMagicTool == TOOL_POINTER) {
        // A blocking balloon has had its press when the finger came down.
        if (!HasBlockingBalloon())
            MouseDown(x, y, PRIMARY);
        // Lets the press that was just recorded take effect now. A piece that is still held
        // afterwards found no place, so it goes back to the belt if it has a holder there; without
        // one it stays in the hand.
        Update();
        Grid* piece = HeldPiece();
        if (BeltHolder* holder = piece ? HolderOf(*piece) : nullptr) {
            holder->mHover = true;
            piece->mHighlighted = true;
            ReturnToBelt(*piece, *holder);
        }
    }
    MouseUp(x, y, PRIMARY);
    for (Grid& piece : mPieces)
        if (piece.mActive)
            ClearMarks(piece);
    // No finger is anywhere now, so nothing may stay hovered.
    if (!mPieceHeld)
        mMouseX = mMouseY = 0;
}

void GameBoard::MouseMove(int x, int y)
{
    mMouseX = x;
    mMouseY = y;
    if (HasBlockingBalloon())
        mBalloon->mouseMove(x, y);
}

void GameBoard::MouseDrag(int x, int y)
{
    mMouseX = x;
    mMouseY = y;
    if (HasBlockingBalloon())
        mBalloon->mouseDrag(x, y);
}

void GameBoard::MouseDown(int x, int y, int button)
{
    mMouseX = x;
    mMouseY = y;
    // A blocking balloon takes the press for itself, and the board's press flags stay untouched.
    if (HasBlockingBalloon()) {
        engine::Log("ORMALIS: There's a damned balloon here!");
        mBalloon->mouseDown(x, y);
        return;
    }
    // Presses are added to the flags and not assigned, so a second event cannot wipe out a press
    // that has yet to be handled.
    mPressPrimary |= button == PRIMARY;
    mPressPrimaryDouble |= button == PRIMARY_DOUBLE;
    mPressSecondary |= button == SECONDARY;
    mPressSecondaryDouble |= button == SECONDARY_DOUBLE;
}

void GameBoard::MouseUp(int x, int y, int button)
{
    mMouseX = x;
    mMouseY = y;
    // A blocking balloon decides for itself what the release means. Any other balloon closes on
    // release once its timer is at 0.
    if (HasBlockingBalloon())
        handleBalloonMessage(mBalloon->mouseUp(x, y));
    else if (!mBalloon || mBalloon->mTimer == 0)
        hideInfoBalloon();

    // In the studio a press ends with the release. In play it stays set until TakePress() is
    // called.
    if (mDesignMode && (button == SECONDARY || button == SECONDARY_DOUBLE))
        mPressSecondary = mPressSecondaryDouble = false;
    else if (mDesignMode && (button == 0 || button == PRIMARY))
        TakePress();
}

void GameBoard::MouseWheel(int amount)
{
    // Just stores the request for MouseRotateUpdate(). The -1 works like kTurnBack, since
    // StartTurn() compares with 1 alone.
    mRotateRequest = amount < 0 ? kTurnForward : -1;
}

bool GameBoard::IsPressed() const
{
    return mPressPrimary || mPressPrimaryDouble;
}

void GameBoard::TakePress()
{
    mPressPrimary = mPressPrimaryDouble = false;
}

void GameBoard::ShowInfo(const std::string& name, int value)
{
    mInfoName = name;
    mInfoValue = value;
}

void GameBoard::ClearInfo()
{
    ShowInfo("", 0);
}

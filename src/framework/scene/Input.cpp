// BoardScene's routing of touches and keys: to the first overlay, else to a dialog that wants them, else to the
// current board.
#include "framework/BoardScene.h"
#include "framework/DDialog.h"

void BoardScene::onTouchBegan(const engine::Touch& touch)
{
    routeTouch(TouchPhase::Began, touch);
}

void BoardScene::onTouchMoved(const engine::Touch& touch)
{
    routeTouch(TouchPhase::Moved, touch);
}

void BoardScene::onTouchEnded(const engine::Touch& touch)
{
    routeTouch(TouchPhase::Ended, touch);
}

void BoardScene::routeTouch(TouchPhase phase, const engine::Touch& touch)
{
    constexpr TouchID kOverlayTouch = 1;
    // Indexed by phase, so the order must match TouchPhase's values.
    constexpr std::array kHooks{&Board::TouchBegan, &Board::TouchMoved, &Board::TouchEnded};
    const auto hook = kHooks[size_t(phase)];
    mLastTouchX = int(float(VirtualCanvas::kWidth) / float(mWindowWidth) * float(int(touch.x)));
    // Touches count y from the top of the window, boards from the bottom. In a window 800 high, y
    // 200 becomes 600, three quarters of the canvas height.
    mLastTouchY = int(float(VirtualCanvas::kHeight) / float(mWindowHeight) * float(mWindowHeight - int(touch.y)));

    if (!overlays.IsEmpty()) {
        (overlays.First()->*hook)(mLastTouchX, mLastTouchY, kOverlayTouch);
        return;
    }
    // A dialog gets positions relative to its own corner. The sweep is asked before current is
    // tested, so it follows touches even without a board.
    if (dialog && dialog->WantsInput())
        (dialog.get()->*hook)(mLastTouchX - dialog->mX, mLastTouchY - dialog->mY, touch.id);
    else if (!sweepTakes(phase) && current)
        (current->*hook)(mLastTouchX, mLastTouchY, touch.id);
    // Boards replaced during the hook are only queued, so none is deleted while its own handler
    // runs.
    drainDeleteQueue();
}

bool BoardScene::sweepTakes(TouchPhase phase)
{
    if (phase == TouchPhase::Moved)
        return mSweep.TouchMoved(mLastTouchX, mLastTouchY, current);
    if (phase == TouchPhase::Ended)
        return mSweep.TouchEnded(current);
    // The start is noted but not taken, so the board sees it too.
    mSweep.TouchBegan(mLastTouchX, mLastTouchY);
    return false;
}

// Picks one receiver in the same order as touches; a key is not passed on if that receiver ignores
// it.
void BoardScene::onKeyReleased(int keyCode)
{
    Board* receiver = current;
    if (!overlays.IsEmpty())
        receiver = overlays.First();
    else if (dialog && dialog->WantsInput())
        receiver = dialog.get();

    if (receiver && keyCode == engine::KEY_BACK)
        receiver->BackButtonPressed();
    else if (receiver && keyCode == engine::KEY_MENU)
        receiver->MenuButtonPressed();
}

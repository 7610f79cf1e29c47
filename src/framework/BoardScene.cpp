/*
 * Runs a frame in two halves: updatef advances the sound, the game, the page sweep and then the
 * boards, and draw paints from the lowest board that shows through up to the overlay. A board
 * whose UpdateF returns a successor goes into deleteQueue, which is drained at the end of the
 * update or just before a board arrives. The stack may hold empty entries, so walks over it test
 * each item. An overlay halts the updates of the boards, dialog, transition and notifications,
 * though they are still drawn.
 */
#include "framework/BoardScene.h"

#include "engine/Engine.h"
#include "framework/DDialog.h"
#include "framework/Graphics.h"
#include "framework/Notification.h"
#include "framework/SoundManager.h"
#include "framework/Transition.h"
#include "platform/AdManager.h"
#include "platform/DeviceBridge.h"
#include "platform/Downloads.h"
#include "platform/RateManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float kStepsPerSecond = 100;
constexpr float kLongestStep = 3;
constexpr int kFramesPerMeasurement = 3;

} // namespace

BoardScene::BoardScene()
    : mWindowWidth(engine::Get().WindowSize().width), mWindowHeight(engine::Get().WindowSize().height)
{
    Board::SetBoardScene(this);
    SetupBoardStatics();
    Board::LoadVolumes();
    Board::SetRealSize(mWindowWidth, mWindowHeight);
    Board::SetSize(VirtualCanvas::kWidth, VirtualCanvas::kHeight);
    Board::SetResToVirtual(1, 1);
    Board::SetInsets(0, 0);

    graphics = std::make_unique<Graphics>(VirtualCanvas::kWidth, VirtualCanvas::kHeight);
    graphics->SetInvertY(true);
    graphics->SetDisplayScale(float(mWindowWidth) / VirtualCanvas::kWidth,
                              float(mWindowHeight) / VirtualCanvas::kHeight);
    mLastMeasuredMs = Board::GetGlobalTimeMS();
    SoundManager::Init();
}

// The boards go before the game, because they hand their music and resources back to it.
BoardScene::~BoardScene()
{
    // With current cleared first, a board's destructor that asks for the top board gets null. The
    // transition must outlive this drain, which clears its target when that board is deleted.
    deleteQueue.PushFront(std::exchange(current, nullptr));
    drainDeleteQueue();
    stack.DeleteItems();
    notifications.DeleteItems();
    overlays.DeleteItems();
    dialog.reset();
    transition.reset();
    endGame();
    Board::StopMusic();
    SoundManager::Terminate();
    Board::SetBoardScene(nullptr);
}

void BoardScene::appWillEnterForeground()
{
    if (current)
        current->AppDidBecomeActive();
}

void BoardScene::updatef(float frameSeconds)
{
    // A sixtieth of a second gives a step of about 1.67; a stall of half a second would give 50
    // and is cut to 3, so movement slows instead of jumping. The clock in seconds still takes the
    // whole frame.
    const float step = std::min(frameSeconds * kStepsPerSecond, kLongestStep);
    UpdateDownloads();
    seconds += frameSeconds;
    // Adds up the capped steps and carries the rest over: 99 + 3 = 102 counts one second of play
    // and leaves 2.
    for (playSteps += step; playSteps >= kStepsPerSecond; playSteps -= kStepsPerSecond)
        RateManager::IncPlayTime();
    SoundManager::UpdateF(step);
    updateGame(step);
    mSweep.Update(step);
    updateBoards(step);
    AdManager::Update();
    drainDeleteQueue();
    ++arrivingUpdates;
}

void BoardScene::updateBoards(float step)
{
    if (arrivingUpdates > 0)
        arrive(); // it has not been drawn
    if (!overlays.IsEmpty()) {
        // For an overlay null means that it has finished, whereas for the current board null means
        // that it stays.
        if (!overlays.First()->UpdateF(step))
            delete overlays.TakeFirst();
        return;
    }

    const bool blocked = updateDialog(step);
    if (Board* next = current && !blocked ? current->UpdateF(step) : nullptr) {
        deleteQueue.PushFront(std::exchange(current, next));
        arriving = next;
        arrivingUpdates = 0;
    }
    updateStack(step);
    if (transition)
        transition->UpdateF(step);
    if (!notifications.IsEmpty()) {
        notifications.First()->UpdateIdleF(step);
        if (notifications.First()->IsDone())
            delete notifications.TakeFirst();
    }
}

// True when a modal dialog holds the current board still.
bool BoardScene::updateDialog(float step)
{
    if (!dialog)
        return false;
    // Read before UpdateF and returned even if the dialog closes in this call, so the current
    // board resumes on the next update at the earliest.
    const bool modal = dialog->mModal;
    if (Board* listener = dialog->UpdateF(step)) {
        // Out of the slot first, so that the listener may open the next dialog.
        const std::unique_ptr<DDialog> finished = std::move(dialog);
        if (modal)
            listener->DialogClosed(finished.get());
    }
    return modal;
}

// By position, since an idle board may change the stack.
void BoardScene::updateStack(float step)
{
    for (int level = 0; level < stack.Count(); ++level) {
        if (Board* board = *std::next(stack.begin(), level))
            board->UpdateIdleF(step);
    }
}

void BoardScene::drainDeleteQueue()
{
    while (!deleteQueue.IsEmpty()) {
        const Board* board = deleteQueue.TakeFirst();
        if (transition && transition->mTarget == board)
            transition->mTarget = nullptr;
        if (arriving == board)
            arriving = nullptr;
        delete board;
    }
}

// After the boards that it replaced have gone. Software GL keeps the memory of a deleted texture until it next draws
// to the window, so a board arrives when its frame has begun, or at the next frame's update if it was not drawn.
void BoardScene::arrive()
{
    drainDeleteQueue();
    // A board that is no longer current keeps waiting until it is current again. The pointer is
    // cleared before the call, so Arrive cannot run twice for one replacement.
    if (arriving && arriving == current)
        std::exchange(arriving, nullptr)->Arrive();
}

void BoardScene::draw()
{
    arrive();
    engine::Renderer& renderer = engine::Get().GetRenderer();
    Graphics* g = graphics.get();
    renderer.PushMatrix();
    renderer.MultiplyMatrix(engine::Matrix::Scale(g->GetDisplayScaleX(), g->GetDisplayScaleY()));
    g->ResetDraw();
    g->ClearQuads();

    if (current && current->mSeeThrough)
        drawBelow(*current);
    else {
        mBelowLayer.kept.reset();
        mVeiledBelow = true;
    }
    if (current)
        current->Draw(g);
    if (transition)
        transition->Draw(g);
    if (dialog) {
        g->Translate(float(dialog->mX), float(dialog->mY));
        dialog->Draw(g);
        g->Translate(float(-dialog->mX), float(-dialog->mY));
    }
    if (!notifications.IsEmpty() && !notifications.First()->IsDone())
        notifications.First()->Draw(g);
    if (!overlays.IsEmpty())
        overlays.First()->Draw(g);

    g->FlushQuads();
    g->ResetScale();
    renderer.PopMatrix();
    measureFrameRate();
}

// The boards below are kept as one picture while none of them moves. Nothing lies under them, so the picture is drawn
// without blending.
void BoardScene::drawBelow(const Board& above)
{
    const Hiding hiding(*graphics, above.CoversBelow());
    bool still = true;
    // Looks down only as far as the first opaque board, which is itself tested; a moving board
    // beneath that one is not drawn and does not matter.
    for (const auto* stacked = stack.Head(); stacked; stacked = stacked->next) {
        if (stacked->item && stacked->item->mMovesWhileCovered)
            still = false;
        if (stacked->item && !stacked->item->mSeeThrough)
            break;
    }
    Graphics* g = graphics.get();
    if (const int darkness = std::clamp(above.VeilDarkness(), 0, 255); !still && darkness > 0) {
        mBelowLayer.kept.reset();
        drawShaded(darkness);
        mVeiledBelow = true; // the shade stands for the veil
        return;
    }
    g->BeginStillLayer(mBelowLayer, still);
    drawFrom(stack.Head());
    mVeiledBelow = still;
    if (still)
        above.DrawVeil(g);
    g->EndStillLayer();
}

void BoardScene::drawShaded(int darkness)
{
    engine::Renderer& renderer = engine::Get().GetRenderer();
    const std::uint8_t outer = renderer.State().shade;
    graphics->FlushQuads();
    // Scales the shade already in force: with 255 outside, a darkness of 102 gives 153, and
    // another 102 within that gives 91. The flushes on both sides keep quads gathered before or
    // after out of this shade.
    renderer.SetShade(std::uint8_t(outer * (255 - darkness) / 255));
    drawFrom(stack.Head());
    graphics->FlushQuads();
    renderer.SetShade(outer);
}

// Whole window pixels inside a part of the canvas.
BoardScene::Hiding::Hiding(Graphics& g, std::optional<FRect> covered)
    : mGraphics(g), mOuter(engine::Get().GetRenderer().State().hidden)
{
    engine::Box box = mOuter;
    if (covered) {
        // Canvas y runs down and window y up: in a window 1000 high at a scale of 2, a part at y
        // 100 and 50 high spans 700 to 800. Edges round inwards, since a partly covered pixel
        // still needs what lies below; a sliver from 10.2 to 10.8 would come out -1 wide and
        // becomes 0.
        const float top = float(Board::GetRealHeight()) - g.GetDisplayScaleY() * covered->y;
        const float bottom = top - g.GetDisplayScaleY() * covered->height;
        const auto left = int(std::ceil(g.GetDisplayScaleX() * covered->x));
        const auto right = int(std::floor(g.GetDisplayScaleX() * (covered->x + covered->width)));
        const auto low = int(std::ceil(bottom)), high = int(std::floor(top));
        box = {left, low, std::max(right - left, 0), std::max(high - low, 0)};
    }
    g.FlushQuads();
    engine::Get().GetRenderer().SetHidden(box);
}

BoardScene::Hiding::~Hiding()
{
    mGraphics.FlushQuads();
    engine::Get().GetRenderer().SetHidden(mOuter);
}

// Draws a stacked board over whatever shows through it.
void BoardScene::drawFrom(const LinkedList<Board*>::Node* stacked)
{
    if (!stacked)
        return;
    // Goes down to the first opaque board and draws on the way back, so the lowest comes first. An
    // empty entry lets the next one show.
    if (!stacked->item || stacked->item->mSeeThrough)
        drawFrom(stacked->next);
    if (stacked->item) {
        stacked->item->DrawVeil(graphics.get());
        stacked->item->Draw(graphics.get());
    }
}

void BoardScene::measureFrameRate()
{
    const std::int64_t now = Board::GetGlobalTimeMS();
    // The count stops at 3 while the clock has not moved on, and that wait also avoids a division
    // by zero. Three frames in 50 ms give 60.
    mCountedFrames = std::min(mCountedFrames + 1, kFramesPerMeasurement);
    if (mCountedFrames < kFramesPerMeasurement || now <= mLastMeasuredMs)
        return;
    mFramesPerSecond = int(kFramesPerMeasurement * std::int64_t{1000} / (now - mLastMeasuredMs));
    mLastMeasuredMs = now;
    mCountedFrames = 0;
}

/*
 * Drives a game with random input for a number of frames while a second thread checks that frames
 * keep finishing. Before a frame there may be an act: a key, a trip to the background, or a finger
 * that goes down, moves or lifts at a spot picked from what is on top. The choices come from one
 * seeded generator in sequence, so adding or reordering a draw changes what the same seed plays.
 */
#include "support/Monkey.h"

#include "level/GameBoard.h"
#include "screens/Screen.h"
#include "screens/ScrollDialog.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const AlphaButtonManager* VisibleButtons()
{
    if (auto* screen = GameDriver::Top<Screen>())
        return &screen->mButtons;
    if (auto* dialog = GameDriver::Top<ScrollDialog>())
        return &dialog->mButtons;
    auto* level = GameDriver::Top<GameBoard>();
    return level ? &level->mButtonManager : nullptr;
}

} // namespace

void Monkey::Play(int frames)
{
    constexpr auto kLongestFrame = std::chrono::seconds(60);
    std::mutex mutex;
    std::condition_variable over;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The count starts at -1, which no frame count equals, so the first timeout only takes a
        // sample. A hang is therefore reported one to two minutes after it begins.
        for (int seen = -1; !done; seen = mFramesPlayed) {
            if (!over.wait_for(lock, kLongestFrame, [&] { return done; }) && mFramesPlayed == seen) {
                std::fprintf(stderr, "The monkey's game hangs after %d frames, with seed %u\n", seen, mSeed);
                std::abort();
            }
        }
    });
    PlayFrames(frames);
    {
        // Setting the flag under the mutex keeps the watchdog from missing the notification
        // between its test and its sleep, which would hold up the join for up to a minute.
        const std::lock_guard lock(mutex);
        done = true;
    }
    over.notify_one();
    watchdog.join();
}

void Monkey::PlayFrames(int frames)
{
    for (int frame = 0; frame < frames && !mGame.IsQuitting(); ++frame) {
        for (int acts = Below(6) == 0 ? 1 + Below(2) : 0; acts > 0; --acts)
            Act();
        const bool uneven = Below(20) == 0;
        mGame.Frame(uneven ? float(Below(400)) / 1000 : 1.0f / 60);
        ++mFramesPlayed;
    }
}

std::string Monkey::OddName()
{
    const std::string names[]{"",     " ",    "%s%n%d", "^open", "Zoë \U0001F48E", std::string(200, 'W'),
                              "\xC3", "a\nb", "Robin"};
    return names[Below(std::size(names))];
}

void Monkey::Act()
{
    // Of 500 rolls one presses a key, one visits the background, 68 (2 to 69) go to the second
    // finger and 430 to the first.
    const int roll = Below(500);
    if (roll == 0) {
        mGame.PressKey(Below(4) ? engine::KEY_BACK : engine::KEY_MENU);
    } else if (roll == 1) {
        mGame.GetApplication().OnBackground();
        mGame.AdvanceClock(Below(100'000'000));
        mGame.GetApplication().OnForeground();
    } else {
        UseFinger(roll < 70 ? 1 : 0);
    }
}

void Monkey::UseFinger(unsigned id)
{
    Spot& at = mAt[id];
    // mDown keeps each finger's events in order: down, then moves, then up at the last spot
    // touched.
    if (!mDown[id]) {
        at = Target(false);
        mGame.TouchDown(at.x, at.y, id);
        mDown[id] = true;
    } else if (Below(5) < 2) {
        at = Target(true);
        mGame.TouchMove(at.x, at.y, id);
    } else {
        mGame.TouchUp(at.x, at.y, id);
        mDown[id] = false;
    }
}

Monkey::Spot Monkey::Target(bool carrying)
{
    const auto within = [this](BRRect box) {
        // The +1 includes the far edge and keeps Below from dividing by zero for an empty box.
        return Spot{box.x + Below(box.width + 1), box.y + Below(box.height + 1)};
    };
    const auto boxOf = [](const Grid& grid) { return BRRect(grid.mX, grid.mY, grid.mWidth, grid.mHeight); };
    const int roll = Below(10);
    const AlphaButtonManager* buttons = VisibleButtons();
    if (roll == 0 && !carrying && buttons && !buttons->mButtons.IsEmpty()) {
        const AlphaButton* button = *std::next(buttons->mButtons.begin(), Below(buttons->mButtons.Count()));
        return within({button->mX, button->mY, button->mWidth, button->mHeight});
    }
    if (const auto* level = GameDriver::Top<GameBoard>(); level && roll < 8) {
        constexpr int kFingerBelowPiece = 60;
        const Grid& piece = level->mPieces[size_t(Below(int(level->mPieces.size())))];
        if (!carrying && piece.mActive)
            return within(boxOf(piece));
        const Spot onJewelry = within(boxOf(level->mPuzzle));
        // A carrying finger aims 60 lower, so a point at y 200 on the jewelry gives a touch at
        // 260.
        return {onJewelry.x, onJewelry.y + (carrying ? kFingerBelowPiece : 0)};
    }
    return within({0, 0, VirtualCanvas::kWidth - 1, VirtualCanvas::kHeight - 1});
}

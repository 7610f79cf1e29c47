// Turns the mouse, the keyboard and real fingers into the touches and keys of a game that was made for two fingers.
#pragma once

#include "engine/Scene.h"
#include "engine/desktop/Viewport.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>

union SDL_Event;

namespace engine {

class TouchInput {
public:
    // A tap of the second finger turns the held piece, but any other screen would take it for a click: it is sent only
    // while `wantsSecondFinger` says so.
    explicit TouchInput(std::function<bool()> wantsSecondFinger) : mWantsSecondFinger(std::move(wantsSecondFinger)) {}

    // The viewport is in the units of mouse positions.
    void Handle(const SDL_Event& event, const Viewport& viewport);
    // Lifts every finger where it is.
    void ReleaseAll();
    // Once a frame. The end of a touch that has only just begun waits for the next frame, so that the game sees it.
    void Deliver(Scene& scene);

private:
    enum class Kind { Began, Moved, Ended, BackKey };
    struct Event {
        Kind kind = Kind::Began;
        Touch touch;
    };
    struct Finger {
        bool down = false;
        std::optional<std::int64_t> device; // SDL's id of a real finger; none for the mouse
        Point at;
    };

    void HandleMouse(const SDL_Event& event, const Viewport& viewport);
    void HandleFinger(const SDL_Event& event, const Viewport& viewport);
    void Press(unsigned id, Point at, std::optional<std::int64_t> device);
    void Move(unsigned id, Point at);
    void Release(unsigned id);
    void SecondFingerGesture(float rise);
    void Queue(Kind kind, unsigned id, Point at);

    std::function<bool()> mWantsSecondFinger;
    Size mPicture{1, 1};
    Point mPointer;
    std::array<Finger, 2> mFingers{};
    bool mEscapeDown = false;
    std::deque<Event> mQueue;
};

} // namespace engine

/*
 * Handle turns SDL events into positions in the picture, keeps track of two finger slots and
 * queues touches, which Deliver hands to the scene once a frame. The left mouse button and the
 * first real finger share the first slot. The wheel, the space bar and the right button queue a
 * whole gesture of the second finger at once, without occupying its slot. The picture size from
 * the latest event serves all the later steps, so nothing may be queued before Handle has set it.
 */
#include "engine/desktop/TouchInput.h"

#include <SDL.h>
#include <utility>

namespace engine {
namespace {

constexpr unsigned kFirstFinger = 0;
constexpr unsigned kSecondFinger = 1;
constexpr float kTap = 0;
// In picture pixels, upwards; a rise of zero makes the gesture a tap.
constexpr float kSwipeRise = 40;
// A spinning wheel must not queue up turns that go on after it has stopped.
constexpr size_t kMostWaitingEvents = 8;

} // namespace

void TouchInput::Handle(const SDL_Event& event, const Viewport& viewport)
{
    mPicture = viewport.picture;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        HandleMouse(event, viewport);
        break;
    case SDL_MOUSEWHEEL:
        // Up swipes, down taps, and a purely sideways turn does nothing. One event makes one
        // gesture, however far the wheel went.
        if (event.wheel.y != 0)
            SecondFingerGesture(event.wheel.y > 0 ? kSwipeRise : kTap);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event, viewport);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_SPACE && !event.key.repeat)
            SecondFingerGesture(kTap);
        // Or-ed in, so that another key pressed while Escape is held doesn't forget it.
        mEscapeDown |= event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat;
        break;
    case SDL_KEYUP:
        // An Escape that went down on a panel closed that panel, and must not also leave the screen below.
        if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(mEscapeDown, false))
            mQueue.push_back({Kind::BackKey});
        break;
    default:
        break;
    }
}

void TouchInput::HandleMouse(const SDL_Event& event, const Viewport& viewport)
{
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Kept even with no button down, because the second finger's gestures start at the pointer.
    mPointer = viewport.ToPicture(moved ? Point{float(event.motion.x), float(event.motion.y)}
                                        : Point{float(event.button.x), float(event.button.y)});
    // A slot held by a real finger has a device, so the mouse can neither drag nor release it.
    const bool dragging = mFingers[kFirstFinger].down && !mFingers[kFirstFinger].device;
    if (dragging)
        Move(kFirstFinger, mPointer);
    if (moved)
        return;

    const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_RIGHT && pressed)
        SecondFingerGesture(kTap);
    else if (event.button.button == SDL_BUTTON_LEFT && pressed)
        Press(kFirstFinger, mPointer, std::nullopt);
    else if (event.button.button == SDL_BUTTON_LEFT && dragging)
        Release(kFirstFinger);
}

void TouchInput::HandleFinger(const SDL_Event& event, const Viewport& viewport)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
    const Point at =
        viewport.ToPicture({finger.x * float(viewport.window.width), finger.y * float(viewport.window.height)});
    if (event.type == SDL_FINGERDOWN) {
        // With both slots taken, Press ignores a third finger. Its later events then match no slot
        // below.
        Press(mFingers[kFirstFinger].down ? kSecondFinger : kFirstFinger, at, finger.fingerId);
        return;
    }
    for (const unsigned id : {kFirstFinger, kSecondFinger}) {
        if (!mFingers[id].down || mFingers[id].device != finger.fingerId)
            continue;
        // Comes before the release, so that the touch ends where the finger was lifted.
        Move(id, at);
        if (event.type == SDL_FINGERUP)
            Release(id);
    }
}

void TouchInput::Press(unsigned id, Point at, std::optional<std::int64_t> device)
{
    // A touch can't begin on a black bar, but one that has begun may be dragged there; Queue then
    // holds it at the picture's edge.
    const bool onPicture = at.x >= 0 && at.y >= 0 && at.x < float(mPicture.width) && at.y < float(mPicture.height);
    if (mFingers[id].down || !onPicture)
        return;
    mFingers[id] = {true, device, at};
    Queue(Kind::Began, id, at);
}

void TouchInput::Move(unsigned id, Point at)
{
    Point& last = mFingers[id].at;
    if (last.x == at.x && last.y == at.y)
        return;
    last = at;
    Queue(Kind::Moved, id, at);
}

void TouchInput::Release(unsigned id)
{
    // A finger that isn't down queues nothing, so no touch ends twice.
    if (std::exchange(mFingers[id].down, false))
        Queue(Kind::Ended, id, mFingers[id].at);
}

void TouchInput::ReleaseAll()
{
    Release(kSecondFinger);
    Release(kFirstFinger);
}

void TouchInput::SecondFingerGesture(float rise)
{
    // Moves don't count, since a drag may queue many of them. A tap adds two counted events, so
    // from an empty queue four taps fit and a fifth is dropped.
    const auto waiting =
        std::count_if(mQueue.begin(), mQueue.end(), [](const Event& e) { return e.kind != Kind::Moved; });
    if (mFingers[kSecondFinger].down || size_t(waiting) >= kMostWaitingEvents || !mWantsSecondFinger())
        return;
    // Near the top edge the swipe starts lower, so that it keeps its whole length.
    const Point from{mPointer.x, std::clamp(mPointer.y, rise, float(mPicture.height - 1))};
    // With the pointer at y 25, a swipe runs from 40 to 0. The picture must be at least 41 high,
    // or the clamp above would have its bounds crossed.
    const Point to{from.x, from.y - rise};
    Queue(Kind::Began, kSecondFinger, from);
    if (rise != kTap)
        Queue(Kind::Moved, kSecondFinger, to);
    Queue(Kind::Ended, kSecondFinger, to);
}

void TouchInput::Queue(Kind kind, unsigned id, Point at)
{
    const float x = std::clamp(std::floor(at.x), 0.0f, float(mPicture.width - 1));
    const float y = std::clamp(std::floor(at.y), 0.0f, float(mPicture.height - 1));
    // The game counts y from the bottom: in a picture 600 high, the top row 0 becomes 600 and the
    // bottom row 599 becomes 1.
    mQueue.push_back({kind, {id, x, float(mPicture.height) - y}});
}

void TouchInput::Deliver(Scene& scene)
{
    std::array<bool, 2> justBegan{};
    while (!mQueue.empty()) {
        const Event event = mQueue.front();
        // Everything behind the waiting end stays queued too, which keeps the order. Two queued
        // taps thus take three calls: the first begins, then it ends and the second begins, then
        // that one ends.
        if (event.kind == Kind::Ended && justBegan[event.touch.id])
            return;
        // The event was copied and leaves the queue before the scene is called, so a handler that
        // comes back into this class doesn't meet it again.
        mQueue.pop_front();
        switch (event.kind) {
        case Kind::Began:
            justBegan[event.touch.id] = true;
            scene.onTouchBegan(event.touch);
            break;
        case Kind::Moved:
            scene.onTouchMoved(event.touch);
            break;
        case Kind::Ended:
            scene.onTouchEnded(event.touch);
            break;
        case Kind::BackKey:
            scene.onKeyReleased(KEY_BACK);
            break;
        }
    }
}

} // namespace engine

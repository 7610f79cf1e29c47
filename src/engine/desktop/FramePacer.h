// Holds a frame rate by the clock, whatever the display does. The game counts its rules in frames.
#pragma once

#include <chrono>
#include <thread>

namespace engine {

class FramePacer {
public:
    // Sleeps until the next frame is due and returns the seconds since the last one.
    float Wait(double interval)
    {
        const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        mDue += step;
        std::this_thread::sleep_until(mDue);
        const auto now = Clock::now();
        // One late frame is made up for; after a longer stall the game must not race to catch up.
        if (now - mDue > step)
            mDue = now;
        const std::chrono::duration<float> elapsed = now - mLast;
        mLast = now;
        return elapsed.count();
    }

    void Restart() { mDue = mLast = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point mDue = Clock::now();
    Clock::time_point mLast = mDue;
};

} // namespace engine

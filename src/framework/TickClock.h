// The clock of every fixed-step screen: two ticks and one on alternate frames, which makes 90 a second.
#pragma once

class TickClock {
public:
    static constexpr int kTicksPerSecond = 90;

    constexpr explicit TickClock(bool twoTicksFirst = true) : mTwoTicks(twoTicksFirst) {}

    // How many ticks this frame runs.
    int NextFrame()
    {
        const int ticks = mTwoTicks ? 2 : 1;
        mTwoTicks = !mTwoTicks;
        return ticks;
    }

private:
    bool mTwoTicks = true;
};

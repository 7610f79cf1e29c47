// Remembers a press until the tick that acts on it. Touches only ever send the primary code.
#pragma once

enum PressCode { PRESS_SECONDARY_DOUBLE = -2, PRESS_SECONDARY = -1, PRESS_PRIMARY = 1, PRESS_PRIMARY_DOUBLE = 2 };

class PressFlags {
public:
    void Press(int code)
    {
        if (code == PRESS_PRIMARY || code == PRESS_PRIMARY_DOUBLE)
            mPrimary = true;
        else if (code == PRESS_SECONDARY || code == PRESS_SECONDARY_DOUBLE)
            mSecondary = true;
    }

    void Release(int code)
    {
        if (code < 0)
            mSecondary = false;
        else if (code <= PRESS_PRIMARY)
            mPrimary = false;
    }

    bool IsPressed() const { return mPrimary; }
    bool IsSecondaryPressed() const { return mSecondary; }
    void Consume() { mPrimary = false; }

private:
    bool mPrimary = false;
    bool mSecondary = false;
};

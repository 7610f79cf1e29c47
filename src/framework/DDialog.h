// A board for the scene's dialog slot, drawn and touched relative to its position. It ends by returning, from UpdateF,
// the board that is to be told; the scene then deletes it.
#pragma once

#include "framework/Board.h"

class DDialog : public Board {
public:
    explicit DDialog(Board* owner) : mOwner(owner) {}

    Board* GetOwner() const { return mOwner; }
    bool WantsInput() const { return mWantsInput; }

    Board* mOwner = nullptr;
    int mX = 0;
    int mY = 0;
    bool mModal = true; // the current board stands still meanwhile
    bool mWantsInput = true;
};

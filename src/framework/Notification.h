// A notice that waits its turn in the scene's queue. The scene deletes it once it is done.
#pragma once

#include "framework/Board.h"

class Notification : public Board {
public:
    void Done() { mDone = true; }
    bool IsDone() const { return mDone; }

private:
    bool mDone = false;
};

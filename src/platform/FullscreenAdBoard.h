// Stands over the level board while an interstitial shows, and pops itself as soon as the ad is gone.
#pragma once

#include "framework/Board.h"

class FullscreenAdBoard : public Board {
public:
    explicit FullscreenAdBoard(int popCode);

    void TouchBegan(int, int, unsigned) override {}
    void TouchMoved(int, int, unsigned) override {}
    void TouchEnded(int, int, unsigned) override {}
    Board* UpdateF(float step) override;

private:
    int mPopCode = 0;
};

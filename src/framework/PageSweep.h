// Pages the current board sideways or up and down by dragging. The scene owns it; the board reads the offset and draws
// itself moved by that much.
#pragma once

#include "framework/Board.h"

class PageSweep {
public:
    struct Axis {
        float Position() const { return offset / pageSize; }
        int NearestPage() const;
        void JumpTo(int page);
        // Glides on by that many pages.
        void Turn(int by);
        void GlideTo(int page);
        void DragTo(float newOffset);

        float pageSize = 1;
        bool enabled = false;
        int pages = 1;
        float offset = 0; // canvas units from the first page
        float target = 0;
    };

    void Init(int horizontalPages, int verticalPages);
    bool IsEnabled() const { return mAcross.enabled || mDown.enabled; }
    void Update(float step);
    // Lets go of a drag, which snaps to the nearest page.
    void Abort();

    // The last two return true when the sweep has taken the touch from the board.
    void TouchBegan(int x, int y);
    bool TouchMoved(int x, int y, Board* board);
    bool TouchEnded(Board* board);

    Axis mAcross{.pageSize = VirtualCanvas::kWidth};
    Axis mDown{.pageSize = VirtualCanvas::kHeight};

private:
    bool mMayStart = false;
    Axis* mDragged = nullptr;
    int mStartX = 0;
    int mStartY = 0;
    float mStartOffset = 0;
};

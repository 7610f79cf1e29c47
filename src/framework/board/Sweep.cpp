// Board's statics that lead to the scene's page sweep.
#include "framework/BoardScene.h"

namespace {

// Looks the sweep up through the scene on each call, so no reference outlives a change of scene.
// There must be a scene by then.
PageSweep& Sweep()
{
    return Board::GetBoardScene()->pageSweep();
}

} // namespace

void Board::InitSweep(int horizontalPages, int verticalPages)
{
    Sweep().Init(horizontalPages, verticalPages);
}

void Board::SetSweepEnabled(bool horizontal, bool vertical)
{
    // The two axes are separate: mAcross holds the horizontal pages and mDown the vertical ones,
    // each with its own switch, page and offset.
    Sweep().mAcross.enabled = horizontal;
    Sweep().mDown.enabled = vertical;
}

void Board::SetSweepPage(int horizontal, int vertical)
{
    Sweep().mAcross.JumpTo(horizontal);
    Sweep().mDown.JumpTo(vertical);
}

bool Board::HasSweep()
{
    return Sweep().IsEnabled();
}

void Board::AbortSweep()
{
    Sweep().Abort();
}

void Board::SweepLeft()
{
    // Left and up turn by -1, right and down by 1, so page numbers grow to the right and
    // downwards.
    Sweep().mAcross.Turn(-1);
}

void Board::SweepRight()
{
    Sweep().mAcross.Turn(1);
}

void Board::SweepUp()
{
    Sweep().mDown.Turn(-1);
}

void Board::SweepDown()
{
    Sweep().mDown.Turn(1);
}

float Board::SweepX()
{
    return Sweep().mAcross.offset;
}

int Board::SweepHPage()
{
    return Sweep().mAcross.NearestPage();
}

float Board::SweepHPageF()
{
    // The position as a fraction, where SweepHPage gives the nearest whole page.
    return Sweep().mAcross.Position();
}

int Board::SweepHPages()
{
    return Sweep().mAcross.pages;
}

float Board::SweepY()
{
    return Sweep().mDown.offset;
}

int Board::SweepVPage()
{
    return Sweep().mDown.NearestPage();
}

float Board::SweepVPageF()
{
    return Sweep().mDown.Position();
}

int Board::SweepVPages()
{
    return Sweep().mDown.pages;
}

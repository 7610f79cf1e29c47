// BoardScene's current board, its stack and its queues.
#include "framework/BoardScene.h"
#include "framework/DDialog.h"
#include "framework/Notification.h"
#include "framework/Transition.h"

#include <algorithm>
#include <utility>

// The board must not be null, as it is updated at once. The old one is queued rather than deleted,
// since it may be the caller. Without deleteOld it stays alive and is no longer reachable from
// here.
void BoardScene::setBoard(Board* board, bool deleteOld)
{
    // A new board is updated once before it is first drawn.
    constexpr float kFirstStep = 0.01f;
    if (deleteOld && current)
        deleteQueue.PushFront(current);
    current = arriving = board;
    arrivingUpdates = 0;
    current->UpdateF(kFirstStep);
}

// Leaves no current board, so a following setBoard does not queue the pushed one for deletion.
void BoardScene::pushBoard()
{
    stack.PushFront(std::exchange(current, nullptr));
}

bool BoardScene::silentPopBoard(bool deleteCurrent)
{
    if (deleteCurrent)
        deleteQueue.PushFront(current);
    const bool hadBoard = !stack.IsEmpty();
    current = hadBoard ? stack.TakeFirst() : nullptr;
    return hadBoard;
}

bool BoardScene::popBoard(int code, bool deleteCurrent)
{
    popBoards(1, code, deleteCurrent);
    return true;
}

bool BoardScene::popBoards(int count, int code, bool deleteCurrent)
{
    // The test runs before each pop and counts down: with count 2 it sees 2, 1 and 0, so two
    // boards go.
    return count >= 1 && popUntil([&](const Board*) { return count-- == 0; }, code, deleteCurrent);
}

bool BoardScene::popToBoard(Board* board, int code, bool deleteCurrent)
{
    return board && popUntil([board](const Board* top) { return top == board; }, code, deleteCurrent);
}

bool BoardScene::popToBoardID(BoardId id, int code, bool deleteCurrent)
{
    return current && popUntil([id](const Board* top) { return top && top->mBoardId == id; }, code, deleteCurrent);
}

// Pops until the test accepts the current board, which then gets the code. A board that matches at
// once is told without any pop. If none matches, every board is gone, nobody is told and the
// result is false.
bool BoardScene::popUntil(const std::function<bool(const Board*)>& found, int code, bool deleteCurrent)
{
    while (!found(current)) {
        if (!silentPopBoard(deleteCurrent))
            return false;
    }
    if (current)
        current->Popped(code);
    return true;
}

// Once the stack holds something, the current board goes as well and none is left. With an empty
// stack the current board stays.
bool BoardScene::popAllBoards(bool deleteAll)
{
    if (stack.IsEmpty())
        return false;
    while (silentPopBoard(deleteAll)) {
    }
    return true;
}

Board* BoardScene::getBoard(BoardId id) const
{
    const int level = getBoardLevel(id);
    if (level < 0)
        return nullptr;
    return level == 0 ? current : *std::next(stack.begin(), level - 1);
}

// 0 is the current board, 1 the top of the stack, and -1 means not found. Stack entries can be
// null, hence the test in hasId.
int BoardScene::getBoardLevel(BoardId id) const
{
    const auto hasId = [id](const Board* board) { return board && board->mBoardId == id; };
    if (hasId(current))
        return 0;
    const auto found = std::find_if(stack.begin(), stack.end(), hasId);
    return found == stack.end() ? -1 : 1 + int(std::distance(stack.begin(), found));
}

// Compares pointers only and never looks into the board.
bool BoardScene::BoardExists(const Board* board) const
{
    return board && (board == current || std::find(stack.begin(), stack.end(), board) != stack.end());
}

void BoardScene::addDialog(DDialog* newDialog)
{
    dialog.reset(newDialog);
}

void BoardScene::addNotification(Notification* notification)
{
    if (notification)
        notifications.Append(notification);
}

void BoardScene::addOverlayBoard(Board* board)
{
    if (!board)
        return;
    // From now on touches go to the overlay, so a sweep in progress would not see its end.
    if (overlays.IsEmpty())
        mSweep.Abort();
    overlays.Append(board);
}

void BoardScene::setTransition(Transition* newTransition)
{
    transition.reset(newTransition);
}

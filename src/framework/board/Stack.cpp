// Board's statics that lead to the scene.
#include "engine/Engine.h"
#include "framework/BoardScene.h"

// Like the other plain forwards here, this goes straight through mBoardScene, which must be set by
// then.
void Board::SetBoard(Board* board, bool deleteOld)
{
    mBoardScene->setBoard(board, deleteOld);
}

void Board::PushBoard()
{
    mBoardScene->pushBoard();
}

bool Board::PopBoard(int code, bool deleteCurrent)
{
    return mBoardScene->popBoard(code, deleteCurrent);
}

// Takes no code, unlike PopBoard, so there is none to hand to the scene.
bool Board::SilentPopBoard(bool deleteCurrent)
{
    return mBoardScene->silentPopBoard(deleteCurrent);
}

bool Board::PopBoards(int count, int code, bool deleteCurrent)
{
    return mBoardScene->popBoards(count, code, deleteCurrent);
}

bool Board::PopToBoard(Board* board, int code, bool deleteCurrent)
{
    return mBoardScene->popToBoard(board, code, deleteCurrent);
}

// Names the board by its identifier, where the overload above takes the board itself; the scene
// has a separate method for each.
bool Board::PopToBoard(BoardId id, int code, bool deleteCurrent)
{
    return mBoardScene->popToBoardID(id, code, deleteCurrent);
}

bool Board::PopAllBoards(bool deleteAll)
{
    return mBoardScene->popAllBoards(deleteAll);
}

Board* Board::GetBoard(BoardId id)
{
    return mBoardScene->getBoard(id);
}

int Board::GetBoardLevel(BoardId id)
{
    return mBoardScene->getBoardLevel(id);
}

bool Board::BoardExists(BoardId id)
{
    return mBoardScene->BoardExists(id);
}

void Board::AddDialog(DDialog* dialog)
{
    mBoardScene->addDialog(dialog);
}

bool Board::HasDialog()
{
    return mBoardScene->hasDialog();
}

void Board::AddNotification(Notification* notification)
{
    mBoardScene->addNotification(notification);
}

void Board::AddOverlayBoard(Board* board)
{
    mBoardScene->addOverlayBoard(board);
}

// The scene owns the transition, so the caller must not delete it.
Transition* Board::GetTransition()
{
    return mBoardScene->getTransition();
}

float Board::GetTime()
{
    return mBoardScene->getTime();
}

void Board::ResetTime()
{
    mBoardScene->resetTime();
}

int Board::GetFPS()
{
    return mBoardScene->getFPS();
}

// Answers null while there is no scene. Transition::Done compares its target with this result, and
// so drops its message when no board is on top.
Board* Board::GetTopBoard()
{
    return mBoardScene ? mBoardScene->topBoard() : nullptr;
}

// Null, or a call while there is no scene, gives false. The overload that takes an identifier has
// no such check and needs the scene.
bool Board::BoardExists(Board* board)
{
    return board && mBoardScene && mBoardScene->BoardExists(board);
}

void Board::CloseApp()
{
    // Goes to the engine and not to the scene, so it works without one.
    engine::Get().Quit();
}

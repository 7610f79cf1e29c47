// The one call from the level board up to the screens.
#include "level/GameBoard.h"

#include "screens/MenuDialog.h"

void GameBoard::OpenPauseMenu()
{
    mMagicTool = TOOL_POINTER;
    auto* menu = new MenuDialog(this, true, true);
    PushBoard();
    SetBoard(menu, false);
}

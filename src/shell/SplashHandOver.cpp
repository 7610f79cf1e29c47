// The splash board's call up into the screens.

#include "platform/NewConsentBoard.h"
#include "screens/MainMenu.h"
#include "shell/GameApp.h"
#include "shell/SplashBoard.h"

void SplashBoard::HandOver()
{
    SetBoard(new MainMenu(gGameApp), true);
    PushBoard();
    SetBoard(new NewConsentBoard(), false);
}

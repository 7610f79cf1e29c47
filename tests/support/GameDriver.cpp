/*
 * Answers the game's dialogs through the scripted Java side, then launches it and waits for the
 * title. The answers are set in the constructor, before the launch can ask for them.
 */
#include "support/GameDriver.h"

#include "framework/AppDelegate.h"
#include "framework/Transition.h"
#include "platform/DeviceBridge.h"
#include "platform/UMPManager.h"
#include "screens/MainMenu.h"

GameDriver::GameDriver(const HeadlessOptions& options) : HeadlessEngine(options)
{
    mJava.mAnswers["showTOSAndAgeDialog"] = [] { brumpShowTOSAndAgeDismissed(true); };
    mJava.mAnswers["possiblyRequestConsent"] = brumpConsentResult;
    mJava.mAnswers["showInputDialog"] = [this] { brksinkInputSuccess(mPlayerName.c_str()); };
}

bool GameDriver::Start()
{
    return Launch<AppDelegate>() && WaitFor<MainMenu>();
}

bool GameDriver::TransitionIsIdle()
{
    return Board::GetTransition()->GetState() == TRANSITION_IDLE;
}

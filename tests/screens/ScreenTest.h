// The game at its title screen, with the ways in which the screens' tests set a journey up and travel through it.
// With ORMALIS_SCREENSHOTS=folder in the environment they draw for real and leave a picture of each screen there.
#pragma once

#include "framework/AlphaButton.h"
#include "grid/Grid.h"
#include "level/GameBoard.h"
#include "level/SavedGame.h"
#include "screens/GameMap.h"
#include "screens/MainMenu.h"
#include "screens/ScrollDialog.h"
#include "screens/Story.h"
#include "shell/GameApp.h"
#include "shell/StandardDialog.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

class ScreenTest : public testing::Test {
protected:
    void SetUp() override { Launch(); }
    // Starts the game again on the same files, with nothing left in memory of the profile or the volumes.
    void Restart();

    // These end the test with an exception when what they wait for never comes.
    void Await(const std::function<bool()>& done, const char* what);
    template <typename Kind>
    Kind& Await()
    {
        Await([] { return GameDriver::Top<Kind>() && GameDriver::TransitionIsIdle(); }, typeid(Kind).name());
        Kind& board = *GameDriver::Top<Kind>();
        if constexpr (std::is_base_of_v<ScrollDialog, Kind>)
            Await([&] { return board.mState == ScrollDialog::State::Open; }, "the open scroll");
        return board;
    }

    void Press(const AlphaButton* button);
    void Answer(bool yes);
    void Answer(Balloon& balloon, BalloonButton button);
    // Waits until the page can be read, and presses Continue.
    void ReadPage(Story& story, const char* shot);

    // A journey of a player who has seen every hint and every mini-game.
    static SavedGame JourneyAt(int level);
    GameMap& Resume(const SavedGame& journey);

    void Shot(const std::string& name);

    TempFolder mFolder;
    std::unique_ptr<GameDriver> mGame;

private:
    void Launch();
};

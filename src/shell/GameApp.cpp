#include "shell/GameApp.h"

#include "framework/BoardScene.h"
#include "framework/FileCommit.h"
#include "shell/OMTransition.h"
#include "shell/Resources.h"

GameApp* gGameApp = nullptr;

GameApp::GameApp(BoardScene* scene) : mScene(scene)
{
    gPlayerProfile.clear();
}

GameApp::~GameApp()
{
    DeleteAllResources();
}

void GameApp::InitHook()
{
    // A save that a dying process left half done is finished before anything reads the player's files.
    FileCommit::Recover(Board::GetDataFolder());
    // The profile comes first: the level data fills only the best values that it leaves at 0.
    loadProfiles();
    LoadPermanentResources();
    LoadGameResources();
    LoadLevelData();
    LoadTutorial();

    mTransition = new OMTransition(0, 0, mWidth, mHeight);
    mScene->setTransition(mTransition);
}

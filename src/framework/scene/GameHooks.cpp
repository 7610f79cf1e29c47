// The scene's calls up into the game: its start, its share of each frame and its end.
#include "framework/BoardScene.h"
#include "platform/UMPManager.h"
#include "shell/GameApp.h"
#include "shell/SplashBoard.h"

#include <utility>

std::unique_ptr<BoardScene> BoardScene::createScene()
{
    auto scene = std::make_unique<BoardScene>();
    scene->init();
    return scene;
}

void BoardScene::init()
{
    gGameApp = new GameApp(this);
    UMPManager::Init();
    gGameApp->InitHook();
    setBoard(new SplashBoard, false);
}

void BoardScene::updateGame(float step)
{
    if (gGameApp)
        gGameApp->Update(step);
}

void BoardScene::endGame()
{
    delete std::exchange(gGameApp, nullptr);
}

/*
 * Starts the board scene at launch, and passes each switch to the background or back on to the
 * audio, the frame loop, KSink and, if there is one, the board scene.
 */
#include "framework/AppDelegate.h"

#include "engine/Engine.h"
#include "framework/BoardScene.h"
#include "platform/DeviceBridge.h"

engine::ContextAttributes AppDelegate::GetContextAttributes() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 0, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::OnLaunch()
{
    // A double, as 1 / 60 in integers would be 0; the interval comes to about 0.0167.
    constexpr double kFramesPerSecond = 60;
    InitKSink();
    engine::Get().SetFrameInterval(1 / kFramesPerSecond);
    auto scene = BoardScene::createScene();
    engine::Log("APP__LAUNCH");
    engine::Get().RunScene(std::move(scene));
    return true;
}

void AppDelegate::OnBackground()
{
    engine::Log("APP__BG");
    engine::Get().GetAudio().PauseAll();
    engine::Get().StopFrames();
    PauseKSink();
    if (BoardScene* scene = Board::GetBoardScene())
        scene->appDidEnterBackground();
}

void AppDelegate::OnForeground()
{
    engine::Log("APP__FG");
    engine::Get().StartFrames();
    engine::Get().GetAudio().ResumeAll();
    ResumeKSink();
    if (BoardScene* scene = Board::GetBoardScene())
        scene->appWillEnterForeground();
}

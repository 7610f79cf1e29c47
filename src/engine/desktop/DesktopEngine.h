// The engine on SDL2, OpenGL ES 2 and libcurl: one window, and the loop that runs the game in it.
#pragma once

#include "engine/desktop/CurlHttp.h"
#include "engine/desktop/DesktopJava.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/MixerAudio.h"
#include "engine/desktop/TouchInput.h"
#include "engine/desktop/Window.h"

namespace engine {

struct DesktopOptions {
    std::string assetFolder;
    std::string dataFolder;
    std::string pageFolder; // the pages that come with the game, for addresses that name one
    Size pictureSize;
    JavaAnswers answers;
    std::function<bool()> wantsSecondFinger;
};

class DesktopEngine : public Engine {
public:
    DesktopEngine(std::unique_ptr<Window> window, DesktopOptions options);
    ~DesktopEngine() override;

    // Until the game quits or the window is closed. False when the game could not be started.
    bool Run(Application& application);

    Renderer& GetRenderer() override { return mRenderer; }
    Audio& GetAudio() override { return mAudio; }
    Files& GetFiles() override { return mFiles; }
    Http& GetHttp() override { return mHttp; }
    Java& GetJava() override { return mJava; }
    Size WindowSize() const override { return mPictureSize; }
    std::int64_t WallClockMs() const override;
    void OpenUrl(const std::string& url) override;

private:
    void RunFrame(float seconds);
    void Handle(const SDL_Event& event, Application& application);
    void HandleWindowEvent(int kind, Application& application);
    void ReportFrameRate(float seconds);

    std::unique_ptr<Window> mWindow;
    std::string mPageFolder;
    Size mPictureSize;
    Files mFiles;
    GlRenderer mRenderer;
    MixerAudio mAudio;
    CurlHttp mHttp;
    DesktopJava mJava;
    TouchInput mInput;
    FramePacer mPacer;
    bool mMinimised = false;
    int mCountedFrames = 0;
    float mCountedSeconds = 0;
};

} // namespace engine

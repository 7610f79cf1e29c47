/*
 * Runs the game in its window: each turn waits out the frame interval, handles the SDL events that
 * have come, then updates and draws the scene. While frames are stopped, the loop sleeps until an
 * event arrives. Quitting, window events and the fullscreen key are dealt with first; other events
 * go to the open panel or, without one, to the game's input, which the next frame delivers to the
 * scene.
 */
#include "engine/desktop/DesktopEngine.h"

#include "engine/desktop/PageAddress.h"

#include <SDL.h>
#include <cstdio>

namespace engine {
namespace {

bool IsFullscreenKey(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN || event.key.repeat)
        return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

} // namespace

// The renderer and audio are built from mFiles, so it must stay declared before them. mJava gets
// *this while the engine is still being built, which works because its constructor only keeps the
// reference.
DesktopEngine::DesktopEngine(std::unique_ptr<Window> window, DesktopOptions options)
    : mWindow(std::move(window)), mPageFolder(std::move(options.pageFolder)), mPictureSize(options.pictureSize),
      mFiles(options.assetFolder, options.dataFolder), mRenderer(mFiles), mAudio(mFiles), mJava(*this, options.answers),
      mInput(std::move(options.wantsSecondFinger))
{
    mWindow->SetIcon(mFiles.FullPath("icon.png"));
}

DesktopEngine::~DesktopEngine()
{
    // Done here because the members, such as the renderer and audio, are still alive until this
    // body ends.
    EndScene();
}

bool DesktopEngine::Run(Application& application)
{
    // OnLaunch has to leave a scene behind, because RunFrame dereferences GetScene() without a
    // check.
    if (!mRenderer.IsReady() || !application.OnLaunch() || !GetScene())
        return false;
    mPacer.Restart();
    while (!IsQuitting()) {
        SDL_Event event;
        if (!FramesRunning()) {
            if (SDL_WaitEvent(&event))
                Handle(event, application);
            mPacer.Restart();
            continue;
        }
        // Input is read after the wait, so that it is as fresh as can be when the frame shows.
        const float seconds = mPacer.Wait(FrameInterval());
        while (SDL_PollEvent(&event))
            Handle(event, application);
        if (FramesRunning())
            RunFrame(seconds);
    }
    return true;
}

void DesktopEngine::RunFrame(float seconds)
{
    // The panel now gets the events, so the game would miss the lifting of a finger that was down
    // when it opened.
    if (mJava.ActivePanel())
        mInput.ReleaseAll();
    mInput.Deliver(*GetScene());
    mJava.DeliverAnswers();
    mHttp.Poll();
    if (IsQuitting())
        return;
    GetScene()->updatef(seconds);

    const Viewport viewport(mPictureSize, mWindow->PixelSize());
    mRenderer.BeginFrame(viewport);
    Panel* panel = mJava.ActivePanel();
    if (panel)
        mRenderer.SetHidden(panel->Covered(viewport));
    GetScene()->draw();
    if (panel)
        panel->Draw(mRenderer, viewport);
    mRenderer.Flush();
    mWindow->Present();
    ReportFrameRate(seconds);
}

void DesktopEngine::Handle(const SDL_Event& event, Application& application)
{
    // SDL gives mouse positions in window points, while RunFrame draws in pixels: at a display
    // scale of 2, 800 points are 1600 pixels.
    const Viewport viewport(mPictureSize, mWindow->PointSize());
    if (event.type == SDL_QUIT)
        Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window.event, application);
    else if (IsFullscreenKey(event))
        mWindow->ToggleFullscreen();
    else if (Panel* panel = mJava.ActivePanel())
        panel->Handle(event, viewport);
    else
        mInput.Handle(event, viewport);
}

void DesktopEngine::HandleWindowEvent(int kind, Application& application)
{
    const bool hidden = kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN;
    const bool shown =
        kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN;
    if (hidden || kind == SDL_WINDOWEVENT_FOCUS_LOST)
        mInput.ReleaseAll();
    // Several events can tell of one change, so the flag lets OnBackground and OnForeground
    // through only in turn; a window first shown at the start calls neither.
    if (hidden && !mMinimised) {
        mMinimised = true;
        application.OnBackground();
    } else if (shown && mMinimised) {
        mMinimised = false;
        application.OnForeground();
    }
}

void DesktopEngine::ReportFrameRate(float seconds)
{
    constexpr float kReportSeconds = 5;
    ++mCountedFrames;
    mCountedSeconds += seconds;
    if (mCountedSeconds < kReportSeconds)
        return;
    // For example, 300 frames over 5 seconds are logged as 60.0.
    Log("ENGINE %.1f frames a second", double(float(mCountedFrames) / mCountedSeconds));
    mCountedFrames = 0;
    mCountedSeconds = 0;
}

std::int64_t DesktopEngine::WallClockMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A page of the game's own that is missing means a broken installation, which the player should hear of.
void DesktopEngine::OpenUrl(const std::string& url)
{
    const std::string address = BrowserAddress(url, mPageFolder);
    if (address.empty() && IsShippedPage(url))
        std::fprintf(stderr, "ormalis: the page '%s' is missing from the folder '%s'\n",
                     url.substr(0, url.find_first_of("?#")).c_str(), mPageFolder.c_str());
    if (address.empty())
        return;
    if (SDL_OpenURL(address.c_str()) != 0)
        Log("ENGINE could not open %s: %s", address.c_str(), SDL_GetError());
}

} // namespace engine

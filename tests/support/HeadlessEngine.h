// An engine with no window and a virtual clock, which a test steps frame by frame and touches by hand. The clock also
// fixes the random seed. With `realGl` it draws through OpenGL into memory, for pixel checks and screenshots.
//
//     HeadlessEngine engine;
//     engine.Launch<AppDelegate>();   // the whole game; leave it out to test a part alone
//     engine.RunUntil([] { return ...; });
//     engine.Tap(585, 280);
#pragma once

#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/Window.h"
#include "support/RecordingServices.h"

// A fresh folder that goes away with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return mPath; } // ends in a separator

private:
    std::string mPath;
};

struct HeadlessOptions {
    static constexpr std::int64_t kNoonOn5March2026 = 1'772'712'000'000;

    int seed = 0;
    std::string dataFolder;     // empty for a fresh one; name the same one twice to restart
    bool drawEveryFrame = true; // else only Draw and Screenshot draw
    bool realGl = false;
    bool onDisplay = false;              // with `realGl`: a window on the display, which Present shows at once
    engine::Size size{800, 600};         // what the scene is told
    engine::Size glWindow{};             // the real window, where it differs: the picture then lies between bars
    engine::ContextAttributes context{}; // the real window's buffers: none but colour unless asked, as the game asks
    std::int64_t startMs = kNoonOn5March2026;
};

// The folder that the build baked the assets into.
std::string BakedAssetFolder();

class HeadlessEngine : public engine::Engine {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit HeadlessEngine(const HeadlessOptions& options = {});
    ~HeadlessEngine() override;

    template <typename App>
    bool Launch()
    {
        mApplication = std::make_unique<App>();
        return mApplication->OnLaunch();
    }
    engine::Application& GetApplication() { return *mApplication; }

    // Due Java answers, the update, the draw.
    void Frame(float seconds = 1.0f / kFramesPerSecond);
    void Frames(int count);
    // False when the limit came first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * kFramesPerSecond);
    void AdvanceClock(std::int64_t ms) { mElapsedMs += double(ms); }
    int FrameCount() const { return mFrameCount; }

    // Canvas units, y down. These three run no frame.
    void TouchDown(int x, int y, unsigned id = 0);
    void TouchMove(int x, int y, unsigned id = 0);
    void TouchUp(int x, int y, unsigned id = 0);
    // A frame follows each step of these two.
    void Tap(int x, int y, unsigned id = 0);
    void Drag(int fromX, int fromY, int toX, int toY);
    void PressKey(int keyCode);

    // Starts a frame to draw into by hand; Draw also has the scene draw it.
    void BeginFrame();
    void Draw();
    // These need `realGl`. Screenshot draws a frame and saves it.
    engine::GlRenderer& Gl() { return *mGl; }
    // Swaps the window's buffers, as the desktop engine does at the end of a frame.
    void Present();
    engine::Pixels ReadPixels() { return mGl->ReadWindow(); }
    bool Screenshot(const std::string& fullPath);

    // Lines of the log that hold `text`. ORMALIS_LOG=1 in the environment also prints them all.
    int LogCount(std::string_view text) const;

    engine::Renderer& GetRenderer() override;
    engine::Audio& GetAudio() override { return mAudio; }
    engine::Files& GetFiles() override { return mFiles; }
    engine::Http& GetHttp() override { return *mActiveHttp; }
    engine::Java& GetJava() override { return mJava; }
    engine::Size WindowSize() const override { return mOptions.size; }
    std::int64_t WallClockMs() const override;
    void OpenUrl(const std::string& url) override { mOpenedUrls.push_back(url); }

    HeadlessOptions mOptions;
    TempFolder mOwnFolder;
    FaultyFiles mFiles;
    RecordingRenderer mRenderer; // idle with `realGl`
    RecordingAudio mAudio;
    ScriptedHttp mHttp;
    engine::Http* mActiveHttp = &mHttp;
    ScriptedJava mJava;
    std::vector<std::string> mOpenedUrls;
    std::vector<std::string> mLog;

private:
    void OpenGl();
    engine::Touch ToTouch(int x, int y, unsigned id) const;

    std::unique_ptr<engine::Window> mWindow;
    std::unique_ptr<engine::GlRenderer> mGl;
    std::unique_ptr<engine::Application> mApplication;
    double mElapsedMs = 0;
    int mFrameCount = 0;
};

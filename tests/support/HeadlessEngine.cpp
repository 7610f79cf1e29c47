/*
 * Runs the game without a main loop: Frame moves the clock, gives the Java answers that are due,
 * updates the scene and draws it. The waiting, tapping and dragging calls are all built on Frame.
 * Drawing goes to the recording renderer, or to OpenGL if the options ask for it. The log sink
 * points into this object, so it is in place from construction until the application has gone.
 */
#include "support/HeadlessEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr engine::Size kCanvas{800, 600};

} // namespace

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "ormalis-XXXXXX")
{
    // mkdtemp replaces the six X's in place, so the path is the real one afterwards.
    if (!mkdtemp(mPath.data())) {
        std::perror("can't make a temporary folder");
        std::abort();
    }
    mPath += '/';
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

HeadlessEngine::HeadlessEngine(const HeadlessOptions& options)
    : mOptions(options),
      mFiles(BakedAssetFolder(), options.dataFolder.empty() ? mOwnFolder.Path() : options.dataFolder), mRenderer(mFiles)
{
    engine::SetLogSink([this, print = std::getenv("ORMALIS_LOG") != nullptr](std::string_view line) {
        mLog.emplace_back(line);
        if (print)
            std::puts(mLog.back().c_str());
    });
    if (options.realGl)
        OpenGl();
    BeginFrame();
}

HeadlessEngine::~HeadlessEngine()
{
    EndScene();
    // The application goes while the sink is still set, so lines it logs on the way out are kept.
    mApplication.reset();
    engine::SetLogSink(nullptr);
}

void HeadlessEngine::OpenGl()
{
    std::string error;
    // A width of 0 means that no separate window size was given.
    const engine::Size size = mOptions.glWindow.width > 0 ? mOptions.glWindow : mOptions.size;
    mWindow = engine::Window::Open({.title = "headless",
                                    .size = size,
                                    .offscreen = !mOptions.onDisplay,
                                    .waitForDisplay = false,
                                    .context = mOptions.context},
                                   error);
    if (!mWindow) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    mGl = std::make_unique<engine::GlRenderer>(mFiles);
}

engine::Renderer& HeadlessEngine::GetRenderer()
{
    if (mGl)
        return *mGl;
    return mRenderer;
}

std::int64_t HeadlessEngine::WallClockMs() const
{
    // The seed shifts the start by that many milliseconds, so different seeds give different
    // clocks.
    return mOptions.startMs + mOptions.seed + std::llround(mElapsedMs);
}

void HeadlessEngine::Frame(float seconds)
{
    mElapsedMs += 1000.0 * seconds;
    ++mFrameCount;
    // The number is taken first, so an answer that is queued by another answer waits for the next
    // frame. Each is taken off the queue before it runs, as it may add to the queue.
    for (size_t due = mJava.mDueAnswers.size(); due > 0; --due) {
        const auto answer = std::move(mJava.mDueAnswers.front());
        mJava.mDueAnswers.pop_front();
        answer();
    }
    // The clock, the frame count and the answers have moved on even when the scene is not updated.
    if (!GetScene() || !FramesRunning() || IsQuitting())
        return;
    GetScene()->updatef(seconds);
    if (mOptions.drawEveryFrame)
        Draw();
}

void HeadlessEngine::Frames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame();
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    // The condition is tested before each frame, so one that already holds costs no frame.
    for (int i = 0; i < maxFrames && !done(); ++i)
        Frame();
    return done();
}

// The scene truncates twice on its way to the canvas, so aim at the first window pixel inside the unit.
engine::Touch HeadlessEngine::ToTouch(int x, int y, unsigned id) const
{
    // With 1000 pixels for 800 units, unit 3 begins at 3.75 and becomes pixel 4, which maps back
    // to 3.2 and truncates to 3. Pixel 3 would give 2.4 and land in unit 2. The y is then flipped,
    // as touches count from the bottom.
    const auto pixel = [](int unit, int pixels, int units) { return float(std::ceil(double(unit) * pixels / units)); };
    const engine::Size size = mOptions.size;
    return {id, pixel(x, size.width, kCanvas.width), float(size.height) - pixel(y, size.height, kCanvas.height)};
}

void HeadlessEngine::TouchDown(int x, int y, unsigned id)
{
    GetScene()->onTouchBegan(ToTouch(x, y, id));
}

void HeadlessEngine::TouchMove(int x, int y, unsigned id)
{
    GetScene()->onTouchMoved(ToTouch(x, y, id));
}

void HeadlessEngine::TouchUp(int x, int y, unsigned id)
{
    GetScene()->onTouchEnded(ToTouch(x, y, id));
}

void HeadlessEngine::Tap(int x, int y, unsigned id)
{
    TouchDown(x, y, id);
    Frame();
    TouchUp(x, y, id);
    Frame();
}

void HeadlessEngine::Drag(int fromX, int fromY, int toX, int toY)
{
    constexpr int kSteps = 4;
    TouchDown(fromX, fromY);
    Frame();
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: 0 to 10 goes
        // through 2, 5, 7 and 10.
        TouchMove(fromX + (toX - fromX) * step / kSteps, fromY + (toY - fromY) * step / kSteps);
        Frame();
    }
    TouchUp(toX, toY);
    Frame();
}

void HeadlessEngine::PressKey(int keyCode)
{
    GetScene()->onKeyReleased(keyCode);
}

void HeadlessEngine::BeginFrame()
{
    if (mGl)
        mGl->BeginFrame({mOptions.size, mWindow->PixelSize()});
    else
        mRenderer.BeginFrame();
}

void HeadlessEngine::Present()
{
    mGl->Flush();
    mWindow->Present();
}

void HeadlessEngine::Draw()
{
    BeginFrame();
    if (GetScene())
        GetScene()->draw();
}

bool HeadlessEngine::Screenshot(const std::string& fullPath)
{
    // The frame is drawn afresh, so the picture shows the current state even if frames are not
    // drawn as they pass.
    Draw();
    return ReadPixels().Save(fullPath);
}

int HeadlessEngine::LogCount(std::string_view text) const
{
    return int(std::count_if(mLog.begin(), mLog.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// What the game needs of a device. main() or a test makes one implementation; the game reaches it through
// engine::Get().
#pragma once

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Java.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct Size {
    int width = 0;
    int height = 0;
};

class Engine {
public:
    // The new engine becomes the one that Get() returns.
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    virtual ~Engine();

    virtual Renderer& GetRenderer() = 0;
    virtual Audio& GetAudio() = 0;
    virtual Files& GetFiles() = 0;
    virtual Http& GetHttp() = 0;
    virtual Java& GetJava() = 0;

    // The pixel space of touches, clip boxes and drawing. It never changes, whatever becomes of the real window.
    virtual Size WindowSize() const = 0;
    // Milliseconds since 1970. Dates and the random seed come from here alone, so that a test can set them.
    virtual std::int64_t WallClockMs() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;

    void RunScene(std::unique_ptr<Scene> scene) { mScene = std::move(scene); }
    Scene* GetScene() const { return mScene.get(); }

    void SetFrameInterval(double seconds) { mFrameInterval = seconds; }
    double FrameInterval() const { return mFrameInterval; }
    void StopFrames() { mFramesRunning = false; }
    void StartFrames() { mFramesRunning = true; }
    bool FramesRunning() const { return mFramesRunning; }
    // Ends the application once the running callback has returned.
    void Quit() { mQuitting = true; }
    bool IsQuitting() const { return mQuitting; }

protected:
    // An implementation calls this first in its destructor: the scene still uses the services while it goes.
    void EndScene() { mScene.reset(); }

private:
    std::unique_ptr<Scene> mScene;
    double mFrameInterval = 1.0 / 60.0;
    bool mFramesRunning = true;
    bool mQuitting = false;
};

// False before an engine is made and after it has gone; destructors of statics ask first.
bool Exists();
Engine& Get();

} // namespace engine

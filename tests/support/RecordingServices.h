// The headless engine's services: each does the least that the game needs and keeps a record for the test to read.
#pragma once

#include "engine/Engine.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

// Textures have their files' real sizes but no pixels.
class RecordingRenderer : public engine::Renderer {
public:
    struct Draw {
        std::string texture; // its path; "" for a solid colour, "<target>" for a render target
        bool intoTarget = false;
        engine::RenderState state;
        std::vector<engine::Vertex> vertices;
    };

    explicit RecordingRenderer(const engine::Files& files) : mFiles(files) {}

    void BeginFrame();
    std::shared_ptr<engine::Texture> CreateRenderTarget(int width, int height) override;
    void DrawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices) override;

    // Textures and render targets that the game still holds.
    int LiveTextures();

    bool mKeepDraws = false;  // off by default, since copying the vertices slows a long play down
    std::vector<Draw> mDraws; // of the last frame, like the two counts
    int mDrawCalls = 0;
    int mTextureSwitches = 0;

private:
    std::shared_ptr<engine::Texture> CreateTexture(const std::string& path) override;
    void ClearTarget() override {}
    std::shared_ptr<engine::Texture> Note(std::shared_ptr<engine::Texture> made);

    const engine::Files& mFiles;
    const engine::Texture* mLastTexture = nullptr;
    std::vector<std::weak_ptr<const engine::Texture>> mMade;
};

class RecordingAudio : public engine::Audio {
public:
    struct Sound {
        std::string path;
        bool loop = false;
        float volume = 0;
        bool paused = false;
        bool stopped = false;
    };

    void Preload(const std::string& path) override { mPreloaded.insert(path); }
    void Uncache(const std::string& path) override
    {
        if (const auto held = mPreloaded.find(path); held != mPreloaded.end())
            mPreloaded.erase(held);
    }
    int Play(const std::string& path, bool loop, float volume) override;
    void Stop(int id) override { Find(id).stopped = true; }
    void Pause(int id) override { Find(id).paused = true; }
    void Resume(int id) override { Find(id).paused = false; }
    void SetVolume(int id, float volume) override { Find(id).volume = volume; }
    void PauseAll() override { mAllPaused = true; }
    void ResumeAll() override { mAllPaused = false; }

    // How often a file was started, by its name without folder and ending: Count("mouse_click").
    int Count(const std::string& name) const;
    // The stream that was started last, unless it was stopped.
    const Sound* Music() const;

    std::vector<Sound> mPlayed;            // a sound's id is its index
    std::multiset<std::string> mPreloaded; // once for each Preload that no Uncache has undone
    bool mAllPaused = false;

private:
    Sound& Find(int id) { return id >= 0 && size_t(id) < mPlayed.size() ? mPlayed[size_t(id)] : mNoSound; }

    Sound mNoSound;
};

// Real files, with assets that a test can replace and a disk that it can break.
class FaultyFiles : public engine::Files {
public:
    FaultyFiles(const std::string& assetFolder, const std::string& writableFolder);

    // From now on the asset at `path` has these bytes.
    void ReplaceAsset(const std::string& path, std::span<const std::uint8_t> bytes);
    void ReplaceAsset(const std::string& path, std::string_view text);
    // Where a file put under an asset's path replaces that asset.
    std::string ReplacementFolder() const { return WritableFolder() + "replaced-assets/"; }

    // The Nth create, write, sync, close or rename from now fails (0 is the next); with `andAllLater` the disk stays
    // broken. A failing write leaves half of its bytes behind.
    void FailStep(int n, bool andAllLater = false);
    void Mend() { mStepsToFailure = -1; }
    // The process ends at once on the Nth step of any kind from now, folder syncs and removals included, as if it
    // were killed there. For a child process only.
    void DieAtStep(int n) { mStepsToDeath = n; }

    std::string FullPath(const std::string& path) const override;
    std::FILE* Create(const std::string& path) override;
    bool Write(std::FILE* file, std::span<const std::uint8_t> bytes) override;
    bool Sync(std::FILE* file) override;
    bool Close(std::FILE* file) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool SyncFolder(const std::string& folder) override;

    int mFailures = 0; // steps that were made to fail
    // Each rename, as "rename" and the new name without folder, and each folder sync, as "sync folder".
    std::vector<std::string> mJournal;

private:
    bool StepFails();
    void MayDie();

    int mStepsToFailure = -1;
    int mStepsToDeath = -1;
    bool mStaysBroken = false;
};

// Requests wait until the test answers them.
class ScriptedHttp : public engine::Http {
public:
    struct Request {
        std::string url;
        std::string tag;
        Callback callback;
    };

    void Get(const std::string& url, const std::string& tag, Callback callback) override;
    void AnswerOldest(const engine::HttpResponse& response);

    std::deque<Request> mWaiting;
};

// A Java side in which every method exists until a test takes it away. It answers nothing by itself.
class ScriptedJava : public engine::Java {
public:
    struct Call {
        std::string name;
        std::vector<engine::JavaValue> arguments;
    };

    std::optional<engine::JavaValue> CallStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

    int Count(const std::string& name) const;
    const Call* Last(const std::string& name) const;

    bool mPresent = true;
    std::set<std::string> mMissing;
    std::map<std::string, engine::JavaValue> mResults;     // by method name; else false, 0 or null
    std::map<std::string, std::function<void()>> mAnswers; // by method name; run before the frame after the call
    std::vector<Call> mCalls;
    std::deque<std::function<void()>> mDueAnswers;
};

/*
 * Stands in for the engine's drawing, sound, files, web requests and Java calls, and keeps what
 * the game asked of them in members that a test reads. Draw records last until the next
 * BeginFrame, while sounds, renames and Java calls pile up. Creating, writing, syncing, closing
 * and renaming files first count a step that may fail or end the process; removals and folder
 * syncs can only end it. Web requests and Java answers wait in queues instead of running inside
 * the call that caused them.
 */
#include "support/RecordingServices.h"

#include "engine/desktop/Pixels.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// CreateTexture and CreateRenderTarget both make this type, which is what lets DrawTriangles cast
// a texture back to read its path.
struct NamedTexture : engine::Texture {
    NamedTexture(engine::Size size, std::string name) : Texture(size.width, size.height), path(std::move(name)) {}
    std::string path;
};

} // namespace

void RecordingRenderer::BeginFrame()
{
    // The last texture is not reset here, so a frame's first draw counts as a switch only if it
    // differs from the last draw before it.
    ResetState();
    mDraws.clear();
    mDrawCalls = 0;
    mTextureSwitches = 0;
}

std::shared_ptr<engine::Texture> RecordingRenderer::CreateTexture(const std::string& path)
{
    const auto size = engine::PictureSize(mFiles.FullPath(path));
    return size ? Note(std::make_shared<NamedTexture>(*size, path)) : nullptr;
}

std::shared_ptr<engine::Texture> RecordingRenderer::CreateRenderTarget(int width, int height)
{
    return width > 0 && height > 0 ? Note(std::make_shared<NamedTexture>(engine::Size{width, height}, "<target>"))
                                   : nullptr;
}

int RecordingRenderer::LiveTextures()
{
    // The list holds weak pointers, so recording a texture doesn't keep it alive and an expired
    // entry means that the game let go of it.
    std::erase_if(mMade, [](const auto& made) { return made.expired(); });
    return int(mMade.size());
}

std::shared_ptr<engine::Texture> RecordingRenderer::Note(std::shared_ptr<engine::Texture> made)
{
    LiveTextures(); // so that a long play doesn't pile up the ones let go
    mMade.push_back(made);
    return made;
}

void RecordingRenderer::DrawTriangles(const engine::Texture* texture, std::span<const engine::Vertex> vertices)
{
    ++mDrawCalls;
    // A null texture counts as one of its own: picture, solid colour, picture makes two switches
    // after the first draw.
    mTextureSwitches += texture != mLastTexture;
    mLastTexture = texture;
    // Reading the texture even when nothing is kept lets the sanitizers catch a draw from a freed one.
    const bool solid = !texture || texture->Width() == 0;
    if (mKeepDraws) {
        mDraws.push_back({solid ? "" : static_cast<const NamedTexture*>(texture)->path, Target() != nullptr, State(),
                          std::vector(vertices.begin(), vertices.end())});
    }
}

int RecordingAudio::Play(const std::string& path, bool loop, float volume)
{
    mPlayed.push_back({path, loop, volume});
    // The id is the new entry's index, so entries must stay in place; stopping a sound only flags
    // it.
    return int(mPlayed.size()) - 1;
}

int RecordingAudio::Count(const std::string& name) const
{
    // The slash makes the whole file name match: Count("click") doesn't count "mouse_click.ogg".
    const std::string ending = "/" + name + ".ogg";
    return int(std::count_if(mPlayed.begin(), mPlayed.end(), [&](const Sound& s) { return s.path.ends_with(ending); }));
}

const RecordingAudio::Sound* RecordingAudio::Music() const
{
    // A sound counts as music if its path isn't preloaded at the time of asking, so uncaching an
    // effect can turn it into the answer. The pointer goes stale with the next Play.
    const auto last =
        std::find_if(mPlayed.rbegin(), mPlayed.rend(), [&](const Sound& s) { return !mPreloaded.contains(s.path); });
    return last == mPlayed.rend() || last->stopped ? nullptr : &*last;
}

FaultyFiles::FaultyFiles(const std::string& assetFolder, const std::string& writableFolder)
    : Files(assetFolder, writableFolder)
{
}

void FaultyFiles::ReplaceAsset(const std::string& path, std::span<const std::uint8_t> bytes)
{
    ReplaceAsset(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void FaultyFiles::ReplaceAsset(const std::string& path, std::string_view text)
{
    const std::filesystem::path file = ReplacementFolder() + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string FaultyFiles::FullPath(const std::string& path) const
{
    std::error_code ignored;
    // The disk is asked at each call, so a replacement counts from the next lookup. Absolute paths
    // pass by, and an error while looking means not replaced.
    const bool replaced = !path.starts_with('/') && std::filesystem::exists(ReplacementFolder() + path, ignored);
    return replaced ? ReplacementFolder() + path : Files::FullPath(path);
}

void FaultyFiles::FailStep(int n, bool andAllLater)
{
    mStepsToFailure = n;
    mStaysBroken = andAllLater;
}

// Below zero the countdown is off. A count of 2 lets two steps pass and ends the process on the
// third. _exit skips destructors and stdio flushing, so buffered bytes are lost as in a real kill.
void FaultyFiles::MayDie()
{
    if (mStepsToDeath == 0)
        _exit(0);
    if (mStepsToDeath > 0)
        --mStepsToDeath;
}

// A failing step says why, as the disk would.
bool FaultyFiles::StepFails()
{
    MayDie();
    // With a count of 1 the first step passes and brings it to 0, and the second fails. The count
    // then drops to -1, which ends the fault, or stays at 0 while the disk is to stay broken.
    const bool fails = mStepsToFailure == 0;
    if (mStepsToFailure > 0 || (fails && !mStaysBroken))
        --mStepsToFailure;
    mFailures += fails;
    if (fails)
        errno = EIO;
    return fails;
}

std::FILE* FaultyFiles::Create(const std::string& path)
{
    return StepFails() ? nullptr : Files::Create(path);
}

bool FaultyFiles::Write(std::FILE* file, std::span<const std::uint8_t> bytes)
{
    const bool fails = StepFails();
    return Files::Write(file, fails ? bytes.first(bytes.size() / 2) : bytes) && !fails;
}

// Flushing is enough for a test, and spares it the wait for the real disk.
bool FaultyFiles::Sync(std::FILE* file)
{
    return !StepFails() && std::fflush(file) == 0;
}

bool FaultyFiles::Close(std::FILE* file)
{
    const bool fails = StepFails();
    // The real close runs even when the step must fail, or the handle would leak.
    return Files::Close(file) && !fails;
}

bool FaultyFiles::Rename(const std::string& from, const std::string& to)
{
    if (StepFails() || !Files::Rename(from, to))
        return false;
    mJournal.push_back("rename " + std::filesystem::path(to).filename().string());
    return true;
}

bool FaultyFiles::Remove(const std::string& path)
{
    MayDie();
    return Files::Remove(path);
}

// Like a file's sync, the real one is left out.
bool FaultyFiles::SyncFolder(const std::string&)
{
    MayDie();
    mJournal.emplace_back("sync folder");
    return true;
}

void ScriptedHttp::Get(const std::string& url, const std::string& tag, Callback callback)
{
    mWaiting.push_back({url, tag, std::move(callback)});
}

void ScriptedHttp::AnswerOldest(const engine::HttpResponse& response)
{
    // The request leaves the queue before its callback runs, so the callback can call Get again.
    // With nothing waiting, at() throws.
    const Request request = std::move(mWaiting.at(0));
    mWaiting.pop_front();
    request.callback(response);
}

std::optional<engine::JavaValue> ScriptedJava::CallStatic(const engine::JavaMethod& method,
                                                          std::span<const engine::JavaValue> arguments)
{
    // A call that finds no method is not recorded, so Count and Last see only calls that got
    // through.
    if (!mPresent || mMissing.contains(method.name))
        return std::nullopt;
    mCalls.push_back({method.name, std::vector(arguments.begin(), arguments.end())});
    if (const auto answer = mAnswers.find(method.name); answer != mAnswers.end())
        mDueAnswers.push_back(answer->second);
    const auto result = mResults.find(method.name);
    return result != mResults.end() ? result->second : engine::JavaValue{};
}

int ScriptedJava::Count(const std::string& name) const
{
    return int(std::count_if(mCalls.begin(), mCalls.end(), [&](const Call& call) { return call.name == name; }));
}

const ScriptedJava::Call* ScriptedJava::Last(const std::string& name) const
{
    const auto last = std::find_if(mCalls.rbegin(), mCalls.rend(), [&](const Call& call) { return call.name == name; });
    return last == mCalls.rend() ? nullptr : &*last;
}

// A few threads that decode pictures for the renderer. A resource group asks for dozens of pictures at once, and a
// thread for each would start them all together, each with an allocator pool of its own; here they wait their turn.
// A frame that needs a picture which no thread has taken up yet decodes it itself, so that it never waits behind
// pictures that it does not draw. The renderer owns the pool; a picture still waiting when it closes comes out empty.
#pragma once

#include "engine/desktop/Surface.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DecoderPool {
public:
    // One picture on its way, shared by the pool and whoever waits for it.
    class Picture {
    public:
        explicit Picture(std::string fullPath) : mPath(std::move(fullPath)), mResult(mPromise.get_future()) {}
        bool IsReady() const { return mResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    private:
        friend class DecoderPool;
        // False when another has taken it up already.
        bool Run(bool skip);

        std::string mPath;
        std::atomic<bool> mTaken = false;
        std::promise<Surface> mPromise;
        std::future<Surface> mResult;
    };

    explicit DecoderPool(int threads);
    ~DecoderPool();
    DecoderPool(const DecoderPool&) = delete;
    DecoderPool& operator=(const DecoderPool&) = delete;

    // The picture at a full path, to be decoded as RGBA.
    std::shared_ptr<Picture> Decode(std::string fullPath);
    // Waits for it, or decodes it here when no thread has begun it. Null when it is damaged or missing.
    static Surface Take(Picture& picture);

private:
    void Work();

    std::mutex mMutex;
    std::condition_variable mSignal;
    std::deque<std::shared_ptr<Picture>> mWaiting;
    bool mClosing = false;
    std::vector<std::thread> mThreads;
};

} // namespace engine

// A few threads that decode pictures for the renderer. A resource group asks for dozens of pictures at once, and a
// thread for each would start them all together, each with an allocator pool of its own; here they wait their turn.
// The renderer owns it; a picture still waiting when it closes comes out empty.
#pragma once

#include "engine/desktop/Surface.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DecoderPool {
public:
    explicit DecoderPool(int threads);
    ~DecoderPool();
    DecoderPool(const DecoderPool&) = delete;
    DecoderPool& operator=(const DecoderPool&) = delete;

    // The picture at a full path as RGBA, or null when it is damaged or missing.
    std::future<Surface> Decode(std::string fullPath);

private:
    using Job = std::packaged_task<Surface(bool skip)>;

    void Work();

    std::mutex mMutex;
    std::condition_variable mSignal;
    std::deque<Job> mJobs;
    bool mClosing = false;
    std::vector<std::thread> mThreads;
};

} // namespace engine

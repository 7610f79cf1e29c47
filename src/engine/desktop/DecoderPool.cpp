#include "engine/desktop/DecoderPool.h"

namespace engine {

DecoderPool::DecoderPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        mThreads.emplace_back(&DecoderPool::Work, this);
}

// The jobs left are run as skipped, so that no future is left broken.
DecoderPool::~DecoderPool()
{
    {
        const std::lock_guard lock(mMutex);
        mClosing = true;
    }
    mSignal.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
    for (Job& job : mJobs)
        job(true);
}

std::future<Surface> DecoderPool::Decode(std::string fullPath)
{
    Job job([path = std::move(fullPath)](bool skip) { return skip ? Surface() : LoadRgba(path); });
    auto decoded = job.get_future();
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mSignal.notify_one();
    return decoded;
}

void DecoderPool::Work()
{
    for (;;) {
        std::unique_lock lock(mMutex);
        mSignal.wait(lock, [this] { return mClosing || !mJobs.empty(); });
        if (mClosing)
            break;
        Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();
        job(false);
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

} // namespace engine

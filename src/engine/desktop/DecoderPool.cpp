#include "engine/desktop/DecoderPool.h"

namespace engine {

bool DecoderPool::Picture::Run(bool skip)
{
    if (mTaken.exchange(true))
        return false;
    mPromise.set_value(skip ? Surface() : LoadRgba(mPath));
    return true;
}

DecoderPool::DecoderPool(int threads)
{
    for (int i = 0; i < threads; ++i)
        mThreads.emplace_back(&DecoderPool::Work, this);
}

// The pictures left are given out empty, so that nobody waits for them for ever.
DecoderPool::~DecoderPool()
{
    {
        const std::lock_guard lock(mMutex);
        mClosing = true;
    }
    mSignal.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
    for (const auto& picture : mWaiting)
        picture->Run(true);
}

std::shared_ptr<DecoderPool::Picture> DecoderPool::Decode(std::string fullPath)
{
    auto picture = std::make_shared<Picture>(std::move(fullPath));
    {
        const std::lock_guard lock(mMutex);
        mWaiting.push_back(picture);
    }
    mSignal.notify_one();
    return picture;
}

Surface DecoderPool::Take(Picture& picture)
{
    picture.Run(false);
    return picture.mResult.get();
}

void DecoderPool::Work()
{
    for (;;) {
        std::unique_lock lock(mMutex);
        mSignal.wait(lock, [this] { return mClosing || !mWaiting.empty(); });
        if (mClosing)
            break;
        const std::shared_ptr<Picture> picture = std::move(mWaiting.front());
        mWaiting.pop_front();
        lock.unlock();
        // Nobody else holds a picture whose texture has gone already, and nobody will draw it.
        picture->Run(picture.use_count() == 1);
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

} // namespace engine

// A few threads that decode pictures for the renderer. A resource group asks for dozens of pictures at once, and a
// thread for each would start them all together, each with an allocator pool of its own; here they wait their turn.
// A frame that needs a picture which no thread has taken up yet decodes it itself, so that it never waits behind
// pictures that it does not draw. The renderer owns the pool; a picture still waiting when it closes comes out empty.
//
// A picture comes in bands of rows, which the renderer takes as they are decoded. Software GL holds each texture in
// process memory, so a large atlas decoded whole before it went over would be held twice at that moment; in bands,
// only the band on its way is. For the same reason the threads stop once the bands that nobody has taken yet add up to
// the pool's lead, unless someone waits for that picture: decoding far ahead of the uploads, which go at one frame's
// share at a time, would only hold the pixels twice for longer.
#pragma once

#include "engine/desktop/Surface.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DecoderPool {
public:
    // Rows of a picture as RGBA, top row first, without gaps between the rows.
    struct Band {
        int width = 0;
        int top = 0; // the first row's place in the picture
        int rows = 0;
        int height = 0; // of the whole picture
        const void* rgba = nullptr;
        std::shared_ptr<const void> memory; // that holds the pixels

        size_t Bytes() const { return size_t(width) * size_t(rows) * sizeof(Color); }
    };
    using Sink = std::function<void(const Band&)>;

    struct Shared;
    // One picture on its way, shared by the pool and whoever takes it.
    class Picture {
    public:
        Picture(std::string fullPath, std::shared_ptr<Shared> shared);
        // Every band has been decoded, or the picture turned out damaged.
        bool IsDone() const;

    private:
        friend class DecoderPool;
        std::string mPath;
        std::shared_ptr<Shared> mShared;
        // Under the shared lock:
        bool mTaken = false;  // a thread, or whoever needed it, has begun it
        bool mWanted = false; // someone waits for it, so its bands need no room
        bool mDone = false;
        bool mDamaged = false;
        std::deque<Band> mBands; // decoded, not yet handed over
    };

    // The most bytes of bands that the threads decode before anybody takes them.
    static constexpr size_t kLead = size_t(4) << 20;

    explicit DecoderPool(int threads, size_t lead = kLead);
    ~DecoderPool();
    DecoderPool(const DecoderPool&) = delete;
    DecoderPool& operator=(const DecoderPool&) = delete;

    // The picture at a full path, to be decoded as RGBA.
    std::shared_ptr<Picture> Decode(std::string fullPath);

    enum class Progress { Partly, Whole, Damaged };
    // Hands over, in order, the bands that are ready, at least one of them if there is any, and no more once `most`
    // bytes have gone. Whole once the last band has gone.
    static Progress TakeReady(Picture& picture, size_t most, const Sink& take);
    // Hands over every band as it comes, and decodes the picture here when no thread has begun it. False when it is
    // damaged or missing, perhaps after some bands.
    static bool TakeAll(Picture& picture, const Sink& take);

    // Decodes a picture band by band, each of about `bandBytes`, for as long as `give` says to go on. False when it is
    // damaged or missing, or when `give` stopped it.
    static bool DecodeInBands(const std::string& fullPath, size_t bandBytes, const std::function<bool(Band&&)>& give);

private:
    void Work();
    // On a thread of the pool: false when the band is not wanted any more.
    bool Give(const std::shared_ptr<Picture>& picture, Band&& band);

    std::shared_ptr<Shared> mShared;
    std::vector<std::thread> mThreads;
};

} // namespace engine

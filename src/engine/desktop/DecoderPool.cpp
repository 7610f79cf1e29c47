#include "engine/desktop/DecoderPool.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace engine {

struct DecoderPool::Shared {
    std::mutex mutex;
    std::condition_variable work;  // a picture waits, or the pool closes
    std::condition_variable ready; // a band has come, or a picture is done
    std::condition_variable room;  // bands were taken, or someone waits for a picture
    std::deque<std::shared_ptr<Picture>> waiting;
    size_t lead = 0;
    size_t untaken = 0; // bytes of bands that nobody has taken yet
    bool closing = false;
};

namespace {

// A few bands fit in the lead, so that one thread can go on while the last band waits to be taken.
size_t BandBytes(const DecoderPool::Shared& shared)
{
    return std::max<size_t>(shared.lead / 4, 1);
}

// libpng reports an error by jumping back to where the reading began, over its own frames only.
struct PngReading {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReading()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

// The rows of the band being read, and what becomes of them. Only reached through a reference, so that its contents
// are sure after a jump.
struct PngRows {
    const std::function<bool(DecoderPool::Band&&)>& give;
    size_t bandBytes;
    int width = 0;
    int height = 0;
    bool stopped = false;
    // The band being read. A damaged picture jumps out of the reading, past every destructor on the way, so the band's
    // memory is held here, where it is let go as usual.
    std::shared_ptr<std::vector<Color>> reading;
};

// A damaged picture is told as such by whoever asked for it, in the game's own words; libpng's would only add noise.
[[noreturn]] void ReadFailed(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void ReadWarned(png_structp, png_const_charp) {}

bool ReadRows(PngReading& reading, PngRows& rows)
{
    if (setjmp(png_jmpbuf(reading.png)))
        return false;
    png_init_io(reading.png, reading.file);
    png_read_info(reading.png, reading.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(reading.png, reading.info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    // Each pass of an interlaced picture goes over every row, so its rows can't go before the end.
    if (interlace != PNG_INTERLACE_NONE || width == 0 || height == 0)
        return false;
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(reading.png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(reading.png);
    if (png_get_valid(reading.png, reading.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(reading.png);
    if (depth == 16)
        png_set_strip_16(reading.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(reading.png);
    png_set_filler(reading.png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(reading.png, reading.info);
    const size_t rowBytes = size_t(width) * sizeof(Color);
    if (png_get_rowbytes(reading.png, reading.info) != rowBytes)
        return false;
    rows.width = int(width);
    rows.height = int(height);
    const int bandRows = int(std::max<size_t>(1, rows.bandBytes / rowBytes));
    for (int top = 0; top < rows.height; top += bandRows) {
        const int count = std::min(bandRows, rows.height - top);
        rows.reading = std::make_shared<std::vector<Color>>(size_t(width) * size_t(count));
        auto* bytes = reinterpret_cast<png_bytep>(rows.reading->data());
        for (int row = 0; row < count; ++row)
            png_read_row(reading.png, bytes + size_t(row) * rowBytes, nullptr);
        const Color* pixels = rows.reading->data();
        DecoderPool::Band band{rows.width, top, count, rows.height, pixels, std::move(rows.reading)};
        if (!rows.give(std::move(band))) {
            rows.stopped = true;
            return false;
        }
    }
    return true;
}

// Some other kind of picture, or a PNG that can't come in bands, as one band.
bool DecodeWhole(const std::string& fullPath, const std::function<bool(DecoderPool::Band&&)>& give)
{
    std::shared_ptr<SDL_Surface> surface(LoadRgba(fullPath).release(), SurfaceDeleter());
    if (!surface || surface->w <= 0 || surface->h <= 0 || size_t(surface->pitch) != size_t(surface->w) * sizeof(Color))
        return false;
    const void* rgba = surface->pixels;
    return give({surface->w, 0, surface->h, surface->h, rgba, std::move(surface)});
}

bool IsPng(std::FILE* file)
{
    png_byte signature[8]{};
    const bool png = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
    std::rewind(file);
    return png;
}

} // namespace

bool DecoderPool::DecodeInBands(const std::string& fullPath, size_t bandBytes, const std::function<bool(Band&&)>& give)
{
    PngRows rows{give, bandBytes};
    {
        PngReading reading;
        reading.file = std::fopen(fullPath.c_str(), "rb");
        if (!reading.file)
            return false;
        if (IsPng(reading.file)) {
            reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ReadFailed, ReadWarned);
            reading.info = reading.png ? png_create_info_struct(reading.png) : nullptr;
            if (!reading.info)
                return false;
            if (ReadRows(reading, rows))
                return true;
            // An interlaced picture has given nothing yet and can still come whole; a damaged one can't.
            if (rows.stopped || rows.width > 0)
                return false;
        }
    }
    return DecodeWhole(fullPath, give);
}

DecoderPool::Picture::Picture(std::string fullPath, std::shared_ptr<Shared> shared)
    : mPath(std::move(fullPath)), mShared(std::move(shared))
{
}

bool DecoderPool::Picture::IsDone() const
{
    const std::lock_guard lock(mShared->mutex);
    return mDone;
}

DecoderPool::DecoderPool(int threads, size_t lead) : mShared(std::make_shared<Shared>())
{
    mShared->lead = lead;
    for (int i = 0; i < threads; ++i)
        mThreads.emplace_back(&DecoderPool::Work, this);
}

// The pictures left are given out empty, so that nobody waits for them for ever.
DecoderPool::~DecoderPool()
{
    {
        const std::lock_guard lock(mShared->mutex);
        mShared->closing = true;
    }
    mShared->work.notify_all();
    mShared->room.notify_all();
    for (std::thread& thread : mThreads)
        thread.join();
    const std::lock_guard lock(mShared->mutex);
    for (const auto& picture : mShared->waiting) {
        if (!picture->mTaken) {
            picture->mTaken = true;
            picture->mDone = picture->mDamaged = true;
        }
    }
    mShared->waiting.clear();
    mShared->ready.notify_all();
}

std::shared_ptr<DecoderPool::Picture> DecoderPool::Decode(std::string fullPath)
{
    auto picture = std::make_shared<Picture>(std::move(fullPath), mShared);
    {
        const std::lock_guard lock(mShared->mutex);
        mShared->waiting.push_back(picture);
    }
    mShared->work.notify_one();
    return picture;
}

DecoderPool::Progress DecoderPool::TakeReady(Picture& picture, size_t most, const Sink& take)
{
    Shared& shared = *picture.mShared;
    std::unique_lock lock(shared.mutex);
    for (size_t taken = 0; !picture.mBands.empty() && taken < most;) {
        const Band band = std::move(picture.mBands.front());
        picture.mBands.pop_front();
        shared.untaken -= band.Bytes();
        taken += band.Bytes();
        lock.unlock();
        shared.room.notify_all();
        take(band);
        lock.lock();
    }
    if (!picture.mDone || !picture.mBands.empty())
        return Progress::Partly;
    return picture.mDamaged ? Progress::Damaged : Progress::Whole;
}

bool DecoderPool::TakeAll(Picture& picture, const Sink& take)
{
    Shared& shared = *picture.mShared;
    std::unique_lock lock(shared.mutex);
    if (!picture.mTaken) {
        // Here the bands go over as they come, and nothing is held for anybody.
        picture.mTaken = true;
        lock.unlock();
        const bool whole = DecodeInBands(picture.mPath, BandBytes(shared), [&take](Band&& band) {
            take(band);
            return true;
        });
        lock.lock();
        picture.mDone = true;
        picture.mDamaged = !whole;
        return whole;
    }
    picture.mWanted = true;
    shared.room.notify_all();
    for (;;) {
        while (!picture.mBands.empty()) {
            const Band band = std::move(picture.mBands.front());
            picture.mBands.pop_front();
            shared.untaken -= band.Bytes();
            lock.unlock();
            shared.room.notify_all();
            take(band);
            lock.lock();
        }
        if (picture.mDone)
            return !picture.mDamaged;
        shared.ready.wait(lock);
    }
}

bool DecoderPool::Give(const std::shared_ptr<Picture>& picture, Band&& band)
{
    Shared& shared = *mShared;
    std::unique_lock lock(shared.mutex);
    // Nobody else holds a picture whose texture has gone, and nobody will draw it.
    const auto unwanted = [&] { return shared.closing || picture.use_count() == 1; };
    shared.room.wait(lock, [&] {
        return unwanted() || picture->mWanted || shared.untaken == 0 || shared.untaken + band.Bytes() <= shared.lead;
    });
    if (unwanted())
        return false;
    shared.untaken += band.Bytes();
    picture->mBands.push_back(std::move(band));
    lock.unlock();
    shared.ready.notify_all();
    return true;
}

void DecoderPool::Work()
{
    Shared& shared = *mShared;
    for (;;) {
        std::unique_lock lock(shared.mutex);
        shared.work.wait(lock, [&] { return shared.closing || !shared.waiting.empty(); });
        if (shared.closing)
            break;
        const std::shared_ptr<Picture> picture = std::move(shared.waiting.front());
        shared.waiting.pop_front();
        if (picture->mTaken)
            continue;
        picture->mTaken = true;
        const bool skip = picture.use_count() == 1;
        lock.unlock();
        const bool whole = !skip && DecodeInBands(picture->mPath, BandBytes(shared),
                                                  [&](Band&& band) { return Give(picture, std::move(band)); });
        lock.lock();
        picture->mDone = true;
        picture->mDamaged = !whole;
        lock.unlock();
        shared.ready.notify_all();
    }
    // SDL keeps an error text for each thread, and frees it by itself only for threads that it started.
    SDL_TLSCleanup();
}

} // namespace engine

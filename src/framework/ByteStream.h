// Little-endian fields. ByteReader and ByteWriter have the same operations, so a stored record lists its fields once:
//
//     template <typename Stream, typename Record> void Fields(Stream& io, Record& r) { io.Int32(r.level); ... }
//
// A reader that runs out of bytes fails for good and leaves that field and all later ones as they were.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

// Floats are stored as whole millionths.
inline constexpr float kStoredFloatScale = 1'000'000.0f;

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    // These two take ints, bools and enumerations.
    template <typename T>
    void Int32(T& value)
    {
        if (const std::uint8_t* b = Take(4))
            value = T(std::int32_t(b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24));
    }
    template <typename T>
    void Byte(T& value)
    {
        if (const std::uint8_t* b = Take(1))
            value = T(*b);
    }
    void Float(float& value)
    {
        std::int32_t stored = 0;
        Int32(stored);
        if (mOk)
            value = float(stored) / kStoredFloatScale;
    }
    // A field as long as the buffer. The text is always terminated.
    void Text(std::span<char> text)
    {
        if (const std::uint8_t* b = Take(text.size())) {
            std::copy_n(b, text.size(), text.begin());
            text.back() = '\0';
        }
    }
    void Padding(size_t count) { Take(count); }

    bool Ok() const { return mOk; }
    size_t Remaining() const { return mBytes.size(); }

private:
    const std::uint8_t* Take(size_t count)
    {
        mOk = mOk && count <= mBytes.size();
        if (!mOk)
            return nullptr;
        const std::uint8_t* taken = mBytes.data();
        mBytes = mBytes.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> mBytes;
    bool mOk = true;
};

class ByteWriter {
public:
    template <typename T>
    void Int32(const T& value)
    {
        const auto bits = std::uint32_t(std::int32_t(value));
        for (int shift = 0; shift < 32; shift += 8)
            mBytes.push_back(std::uint8_t(bits >> shift));
    }
    template <typename T>
    void Byte(const T& value)
    {
        mBytes.push_back(std::uint8_t(value));
    }
    void Float(float value)
    {
        using Limits = std::numeric_limits<std::int32_t>;
        const double scaled = std::isnan(value) ? 0 : value * kStoredFloatScale;
        Int32(std::clamp<double>(scaled, Limits::min(), Limits::max()));
    }
    void Text(std::span<const char> text)
    {
        for (const char character : text)
            Byte(character);
    }
    void Padding(size_t count) { mBytes.resize(mBytes.size() + count); }

    bool Ok() const { return true; }
    const std::vector<std::uint8_t>& Bytes() const { return mBytes; }

private:
    std::vector<std::uint8_t> mBytes;
};

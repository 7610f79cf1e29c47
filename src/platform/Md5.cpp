/*
 * Computes MD5 digests from data that may come in pieces. Bytes gather in a block of 64, and each
 * full block is mixed into the four state words. MD5Init must come first and MD5Final last; do_md5
 * runs the whole sequence for one text.
 */
#include "platform/Md5.h"

#include "platform/Utilities.h"

#include <bit>
#include <cmath>

namespace {

constexpr unsigned kRounds = 4;
constexpr unsigned kStepsPerRound = 16;
constexpr size_t kLengthBytes = 8;

// What differs between the four rounds: the mixing function, the order in which the block's words
// are taken, and the rotations, which repeat every four steps.
struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    unsigned firstWord;
    unsigned wordStride;
    std::array<int, 4> turns;
};
constexpr std::array<Round, kRounds> kRoundTable{{
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

std::uint32_t WordAt(const MD5_CTX& context, size_t index)
{
    // The lowest byte comes first, whatever the machine's own order. The last byte is widened
    // before the shift, since from 128 upwards it would reach the sign bit of an int.
    const std::uint8_t* b = &context.block[4 * index];
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
}

void DigestBlock(MD5_CTX& context)
{
    std::array<std::uint32_t, 4> v = context.state;
    for (unsigned step = 0; step < kRounds * kStepsPerRound; ++step) {
        const Round& round = kRoundTable[step / kStepsPerRound];
        // The step's constant is the whole part of 2^32 times |sin(step + 1)|, with the angle in
        // radians.
        const auto sine = std::uint32_t(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        // The running step serves without being reset per round, as multiples of 16 vanish in the
        // remainder. Step 17 is in the second round and takes word (1 + 5 * 17) % 16 = 6.
        const std::uint32_t word = WordAt(context, (round.firstWord + round.wordStride * step) % kStepsPerRound);
        const std::uint32_t sum = v[0] + round.mix(v[1], v[2], v[3]) + word + sine;
        v = {v[3], v[1] + std::rotl(sum, round.turns[step % 4]), v[1], v[2]};
    }
    for (size_t i = 0; i < v.size(); ++i)
        context.state[i] += v[i];
}

void AddByte(MD5_CTX& context, std::uint8_t byte)
{
    context.block[context.length % context.block.size()] = byte;
    if (++context.length % context.block.size() == 0)
        DigestBlock(context);
}

} // namespace

void MD5Init(MD5_CTX* context)
{
    *context = {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void MD5Update(MD5_CTX* context, const void* bytes, std::size_t count)
{
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), count))
        AddByte(*context, byte);
}

void MD5Final(std::span<std::uint8_t, 16> digest, MD5_CTX* context)
{
    constexpr std::uint8_t kEndMark = 0x80;
    // Taken before the padding, because AddByte counts padding bytes too.
    const std::uint64_t bits = context->length * 8;
    AddByte(*context, kEndMark);
    // A text of 3 bytes has length 4 after the mark, gets 52 zeros up to 56, and the eight length
    // bytes fill the block. A text of 56 bytes runs on into a second block.
    while ((context->length + kLengthBytes) % context->block.size() != 0)
        AddByte(*context, 0);
    for (size_t i = 0; i < kLengthBytes; ++i)
        AddByte(*context, std::uint8_t(bits >> (8 * i)));
    for (size_t i = 0; i < digest.size(); ++i)
        digest[i] = std::uint8_t(context->state[i / 4] >> (8 * (i % 4)));
}

void do_md5(std::span<char> out, std::string_view text)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    MD5_CTX context;
    std::array<std::uint8_t, 16> digest{};
    MD5Init(&context);
    MD5Update(&context, text.data(), text.size());
    MD5Final(digest, &context);

    std::string hex;
    for (const std::uint8_t byte : digest)
        hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
    CopyText(out, hex);
}

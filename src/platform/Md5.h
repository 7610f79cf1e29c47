// The MD5 digest of RFC 1321. It tells texts apart; it is no protection against a forger.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

struct MD5_CTX {
    std::array<std::uint32_t, 4> state{};
    std::array<std::uint8_t, 64> block{};
    std::uint64_t length = 0; // bytes so far
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const void* bytes, std::size_t count);
void MD5Final(std::span<std::uint8_t, 16> digest, MD5_CTX* context);

// As 32 lower-case hexadecimal digits, so `out` should hold 33 bytes.
void do_md5(std::span<char> out, std::string_view text);

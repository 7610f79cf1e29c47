#include "platform/Md5.h"

#include <gtest/gtest.h>

namespace {

// The length field just fits behind 55 bytes, and needs a block of its own behind 56.
TEST(Md5, MatchesKnownDigestsOnBothSidesOfABlocksEnd)
{
    const std::pair<size_t, const char*> cases[] = {
        {0, "d41d8cd98f00b204e9800998ecf8427e"},
        {55, "ef1772b6dff9a122358552954ad0df65"},
        {56, "3b0c8ac703f828b04c6c197006d17218"},
        {200, "887f30b43b2867f4a9accceee7d16e6c"},
    };
    char digest[33];
    for (const auto& [length, expected] : cases) {
        do_md5(digest, std::string(length, 'a'));
        EXPECT_STREQ(digest, expected) << length;
    }
    do_md5(digest, "message digest");
    EXPECT_STREQ(digest, "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace

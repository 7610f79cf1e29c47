/*
 * Sends one record through a writer and back through a reader by the same field list, so both
 * directions must agree on order and size.
 */
#include "framework/ByteStream.h"

#include <gmock/gmock.h>

namespace {

struct Record {
    template <typename Stream>
    void Fields(Stream& io)
    {
        io.Int32(number);
        io.Float(fraction);
        io.Text(name);
        io.Byte(flag);
    }

    int number = 0;
    float fraction = 0;
    char name[3]{};
    bool flag = false;
};

TEST(ByteStream, OneFieldListWritesAndReadsLittleEndian)
{
    ByteWriter writer;
    Record{-2, 0.5f, {'a', 'b', 'c'}, true}.Fields(writer);
    // The fraction travels as millionths in an integer: 0.5 becomes 500000, which is 0x0007A120,
    // low byte first.
    EXPECT_THAT(writer.Bytes(), testing::ElementsAre(0xFE, 0xFF, 0xFF, 0xFF, 0x20, 0xA1, 7, 0, 'a', 'b', 'c', 1));

    Record whole;
    ByteReader reader(writer.Bytes());
    whole.Fields(reader);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(whole.fraction, 0.5f);
    // Reading puts a null in the last place, so the c is lost.
    EXPECT_STREQ(whole.name, "ab");

    // The byte that is left over must not pass for the flag.
    Record cut;
    ByteReader shortReader(std::span(writer.Bytes()).first(5));
    cut.Fields(shortReader);
    EXPECT_FALSE(shortReader.Ok());
    EXPECT_EQ(cut.number, -2);
    EXPECT_FALSE(cut.flag);
}

} // namespace

/*
 * Checks how bit fields are packed into bytes by reading known bytes, writing fields over several
 * backgrounds and storing a value too wide for its field. Reads and writes move the cursor by
 * whole bytes, (bit + width) / 8, so the caller supplies the starting bit of each field itself.
 */
#include "edit_io/bit_stream.h"

#include <gtest/gtest.h>

#include <array>

namespace fe {
namespace {

TEST(BitStream, ReadsLeastSignificantBitFirstAcrossBytes) {
    // Stream bits 8q+k are bit k of byte q: a 7-bit field at 1.5 spans bits
    // 13..19, i.e. bits 5..7 of byte 1 and 0..3 of byte 2.
    const std::array<std::uint8_t, 4> bytes = {0x00, 0b1010'0000, 0b0000'1101, 0x00};
    std::size_t cursor = 1;
    // The three bits from byte 1, 101, are the low end and the four from byte 2, 1101, the high
    // end, giving 109.
    EXPECT_EQ(readBits(5, 7, cursor, bytes.data()), 0b1101'101u);
    EXPECT_EQ(cursor, 2u);  // (5 + 7) / 8 bytes further
    std::size_t start = 0;
    EXPECT_EQ(readBits(0, 32, start, std::array<std::uint8_t, 4>{0x78, 0x56, 0x34, 0x12}.data()), 0x12345678u);
    EXPECT_EQ(start, 4u);
}

TEST(BitStream, WritesOnlyTheFieldsBits) {
    struct Case { int byte, bit, width; std::uint32_t value; };
    const Case cases[] = {{0, 0, 1, 1}, {1, 7, 2, 3}, {2, 3, 14, 0x3FFF}, {0, 6, 32, 0xFFFFFFFF}, {3, 4, 4, 0}};
    // The 32-bit case starts at bit 6 and so touches five bytes. The last case writes 0, which
    // over 0xFF shows that old bits are cleared.
    for (const Case& c : cases) {
        for (std::uint8_t background : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x5A}}) {
            std::array<std::uint8_t, 10> bytes;
            bytes.fill(background);
            const std::array<std::uint8_t, 10> before = bytes;
            std::size_t cursor = static_cast<std::size_t>(c.byte);
            writeBits(c.value, c.bit, c.width, cursor, bytes.data());
            EXPECT_EQ(cursor, static_cast<std::size_t>(c.byte + (c.bit + c.width) / 8));
            for (int bit = 0; bit < 80; ++bit) {
                const int first = c.byte * 8 + c.bit;
                const bool inside = bit >= first && bit < first + c.width;
                const int actual = (bytes[bit / 8] >> (bit % 8)) & 1;
                const int expected = inside ? static_cast<int>((c.value >> (bit - first)) & 1)
                                            : (before[bit / 8] >> (bit % 8)) & 1;
                ASSERT_EQ(actual, expected) << "bit " << bit << " of case at " << c.byte << "." << c.bit;
            }
            EXPECT_EQ(read_field(bytes.data(), static_cast<std::size_t>(c.byte), c.bit, c.width), c.value);
        }
    }
}

TEST(BitStream, MasksValuesToTheirWidth) {
    std::array<std::uint8_t, 2> bytes = {0, 0};
    write_field(bytes.data(), 0, 2, 3, 0xFF);
    // 0xFF is cut to three bits, 7, and shifted up by 2, giving 0x1C.
    EXPECT_EQ(bytes[0], 0b0001'1100);
    EXPECT_EQ(bytes[1], 0);
}

}  // namespace
}  // namespace fe

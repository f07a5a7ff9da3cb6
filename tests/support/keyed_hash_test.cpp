// SipHash-2-4 against the published test vectors.
#include "support/keyed_hash.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace fe {
namespace {

// The key 00 01 .. 0f of the published vectors, read little-endian.
constexpr SipKey kVectorKey{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};

std::vector<std::uint8_t> counting_bytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

TEST(KeyedHash, GivesThePublishedDigestsInOnePieceOrInSeveral) {
    EXPECT_EQ(siphash24(kVectorKey, {}), 0x726fdb47dd0e0e31ull);
    const std::vector<std::uint8_t> message = counting_bytes(15);  // 00 01 .. 0e
    EXPECT_EQ(siphash24(kVectorKey, message), 0xa129ca6149be45e5ull);
    // Pieces that end inside a word, on a word's end and past it.
    for (const std::size_t first : {1u, 3u, 8u, 9u}) {
        SipHash24 hash(kVectorKey);
        hash.update(std::span(message).first(first));
        hash.update({});
        hash.update(std::span(message).subspan(first));
        EXPECT_EQ(hash.finish(), 0xa129ca6149be45e5ull) << "first piece of " << first;
    }
}

TEST(KeyedHash, TheKeyChangesTheDigestAndEachRunDrawsItsOwn) {
    const std::vector<std::uint8_t> message = counting_bytes(15);
    EXPECT_NE(siphash24({kVectorKey.k0 ^ 1, kVectorKey.k1}, message), 0xa129ca6149be45e5ull);
    const SipKey a = random_sip_key();
    const SipKey b = random_sip_key();
    EXPECT_FALSE(a.k0 == b.k0 && a.k1 == b.k1);
}

}  // namespace
}  // namespace fe

// SHA-256 against published test vectors and digests of the padding boundaries.
#include "support/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fe {
namespace {

// Views the string's bytes without copying them, so the text must outlive the span. A temporary
// argument lasts until the end of the full expression, which covers the calls below.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(Sha256, MatchesKnownDigests) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Lengths around the 56-byte padding limit and the 64-byte block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(119, 'a'), "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
    };
    // Both engines must give the same published digests. Padding adds at least 9 bytes, so 55
    // bytes fill one block exactly, 56 spill into a second, and 119 fill two.
    for (Sha256::Engine engine : {Sha256::Engine::fastest, Sha256::Engine::portable}) {
        for (const auto& c : cases) {
            EXPECT_EQ(to_hex(sha256(bytes_of(c.input), engine)), c.digest)
                << c.input.size() << " bytes, engine " << static_cast<int>(engine);
        }
    }
}

TEST(Sha256, PiecesOfAnyLengthGiveTheDigestOfTheWhole) {
    const std::string million(1000000, 'a');
    for (Sha256::Engine engine : {Sha256::Engine::fastest, Sha256::Engine::portable}) {
        // Sizes 1 and 7 leave partly filled blocks between updates, 64 ends each piece on a block
        // boundary, 1000 spans 15 blocks and 40 bytes, and the last passes everything at once.
        for (std::size_t piece : {1u, 7u, 64u, 1000u, 1000000u}) {
            Sha256 hash(engine);
            for (std::size_t at = 0; at < million.size(); at += piece)
                hash.update(bytes_of(million.substr(at, piece)));
            EXPECT_EQ(to_hex(hash.finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0")
                << piece << " bytes a piece, engine " << static_cast<int>(engine);
        }
    }
}

}  // namespace
}  // namespace fe

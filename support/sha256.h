// SHA-256 (FIPS 180-4) of a byte string, for tying a verdict to the exact
// bytes of the file it was made on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace fe {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256 {
public:
    // How the blocks are compressed: with the processor's SHA instructions
    // where it has them (x86), else the plain loop; `portable` always takes
    // the plain loop (the tests check both give the same digests).
    enum class Engine { fastest, portable };

    explicit Sha256(Engine engine = Engine::fastest);
    void update(std::span<const std::uint8_t> bytes);
    Sha256Digest finish();  // the object is spent afterwards

private:
    void compress(const std::uint8_t* blocks, std::size_t count);

    std::array<std::uint32_t, 8> state_;
    bool sha_instructions_ = false;
    std::array<std::uint8_t, 64> block_{};
    std::size_t block_used_ = 0;
    std::uint64_t total_bytes_ = 0;
};

Sha256Digest sha256(std::span<const std::uint8_t> bytes, Sha256::Engine engine = Sha256::Engine::fastest);
// 64 lower-case hexadecimal digits.
std::string sha256_hex(std::span<const std::uint8_t> bytes);
std::string to_hex(const Sha256Digest& digest);

}  // namespace fe

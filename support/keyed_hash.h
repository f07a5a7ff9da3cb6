// SipHash-2-4: a keyed 64-bit hash for telling records apart by digest where
// the records come from people who might craft them. Without the key, which
// is drawn afresh for every run, nobody can make two different records hash
// alike on purpose; by chance they do once in 2^64.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace fe {

struct SipKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

// A key from the system's random source.
SipKey random_sip_key();

class SipHash24 {
public:
    explicit SipHash24(const SipKey& key);
    void update(std::span<const std::uint8_t> bytes);
    std::uint64_t finish();  // the object is spent afterwards

private:
    void compress(std::uint64_t word);

    std::array<std::uint64_t, 4> v_;
    std::uint64_t tail_ = 0;        // the bytes of an unfinished word, little-endian
    std::size_t tail_bytes_ = 0;
    std::uint64_t total_bytes_ = 0;
};

std::uint64_t siphash24(const SipKey& key, std::span<const std::uint8_t> bytes);

}  // namespace fe

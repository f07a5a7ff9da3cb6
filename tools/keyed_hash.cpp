/*
 * Turns a byte stream and a 128-bit key into a 64-bit SipHash-2-4 value. Bytes gather in a partial
 * word kept across update calls, each full little-endian word is mixed into the four-word state
 * with two rounds, and finishing adds the length and four more rounds. Finishing alters the state,
 * so a hasher gives one result and is then spent.
 */
#include "tools/keyed_hash.h"

#include <bit>
#include <random>

namespace fe {

namespace {

void sip_round(std::array<std::uint64_t, 4>& v) {
    v[0] += v[1];
    v[1] = std::rotl(v[1], 13);
    v[1] ^= v[0];
    v[0] = std::rotl(v[0], 32);
    v[2] += v[3];
    v[3] = std::rotl(v[3], 16);
    v[3] ^= v[2];
    v[0] += v[3];
    v[3] = std::rotl(v[3], 21);
    v[3] ^= v[0];
    v[2] += v[1];
    v[1] = std::rotl(v[1], 17);
    v[1] ^= v[2];
    v[2] = std::rotl(v[2], 32);
}

}  // namespace

SipKey random_sip_key() {
    std::random_device source;
    const auto word = [&] { return (std::uint64_t{source()} << 32) | source(); };
    SipKey key;
    key.k0 = word();
    key.k1 = word();
    return key;
}

SipHash24::SipHash24(const SipKey& key)
    : v_{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull, key.k0 ^ 0x6c7967656e657261ull,
         key.k1 ^ 0x7465646279746573ull} {}

void SipHash24::compress(std::uint64_t word) {
    v_[3] ^= word;
    sip_round(v_);
    sip_round(v_);
    v_[0] ^= word;
}

void SipHash24::update(std::span<const std::uint8_t> bytes) {
    total_bytes_ += bytes.size();
    std::size_t at = 0;
    const auto take_byte = [&] {
        tail_ |= std::uint64_t{bytes[at++]} << (8 * tail_bytes_);
        if (++tail_bytes_ < 8) return;
        compress(tail_);
        tail_ = 0;
        tail_bytes_ = 0;
    };
    while (tail_bytes_ != 0 && at < bytes.size()) take_byte();
    for (; bytes.size() - at >= 8; at += 8) {
        std::uint64_t word = 0;
        for (int k = 7; k >= 0; --k) word = (word << 8) | bytes[at + static_cast<std::size_t>(k)];
        compress(word);
    }
    while (at < bytes.size()) take_byte();
}

std::uint64_t SipHash24::finish() {
    // The partial word holds at most seven bytes, so its top byte is free for the length modulo
    // 256: after 10 bytes, two remain in the low bytes and the top byte is 10.
    compress(tail_ | (total_bytes_ << 56));
    v_[2] ^= 0xff;
    for (int k = 0; k < 4; ++k) sip_round(v_);
    return v_[0] ^ v_[1] ^ v_[2] ^ v_[3];
}

std::uint64_t siphash24(const SipKey& key, std::span<const std::uint8_t> bytes) {
    SipHash24 hash(key);
    hash.update(bytes);
    return hash.finish();
}

}  // namespace fe

/*
 * Computes SipHash-2-4 over bytes that may arrive in pieces. update gathers them into
 * little-endian 64-bit words, compresses each full word into v_ and keeps up to seven bytes in
 * tail_ for the next call, so the way the input is split does not alter the hash. finish mixes in
 * the tail with the length and runs the closing rounds.
 */
#include "support/keyed_hash.h"

#include <bit>
#include <random>

namespace fe {

namespace {

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    void compress(std::uint64_t word) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
};

// Starts at the highest byte so that bytes[0] ends lowest, whatever the machine's byte order.
std::uint64_t read_u64le(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    for (int k = 7; k >= 0; --k) word = (word << 8) | bytes[k];
    return word;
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
    SipState state{v_[0], v_[1], v_[2], v_[3]};
    state.compress(word);
    v_ = {state.v0, state.v1, state.v2, state.v3};
}

void SipHash24::update(std::span<const std::uint8_t> bytes) {
    total_bytes_ += bytes.size();
    std::size_t at = 0;
    // Completes a word left by an earlier call. With 3 bytes waiting and 7 arriving, 5 fill the
    // word and 2 start the next tail. Afterwards either the tail is empty or the input is used up,
    // which the loops below rely on.
    while (tail_bytes_ != 0 && at < bytes.size()) {
        tail_ |= std::uint64_t{bytes[at++]} << (8 * tail_bytes_);
        if (++tail_bytes_ < 8) continue;
        compress(tail_);
        tail_ = 0;
        tail_bytes_ = 0;
    }
    // Whole words, with the state in registers.
    SipState state{v_[0], v_[1], v_[2], v_[3]};
    for (; bytes.size() - at >= 8; at += 8) state.compress(read_u64le(bytes.data() + at));
    v_ = {state.v0, state.v1, state.v2, state.v3};
    for (; at < bytes.size(); ++at, ++tail_bytes_) tail_ |= std::uint64_t{bytes[at]} << (8 * tail_bytes_);
}

std::uint64_t SipHash24::finish() {
    // The tail fills at most the low 56 bits, so the top byte is free for the length modulo 256:
    // after 10 bytes it is 0x0a above two tail bytes.
    compress(tail_ | (total_bytes_ << 56));
    SipState state{v_[0], v_[1], v_[2], v_[3]};
    state.v2 ^= 0xff;
    for (int k = 0; k < 4; ++k) state.round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::uint64_t siphash24(const SipKey& key, std::span<const std::uint8_t> bytes) {
    SipHash24 hash(key);
    hash.update(bytes);
    return hash.finish();
}

}  // namespace fe

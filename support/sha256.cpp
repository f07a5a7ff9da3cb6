/*
 * Computes SHA-256 over input that may arrive in pieces, with either a portable loop or the x86
 * SHA instructions. The constructor picks the engine once for the object, and both work on the
 * same state_ layout, so the rest of the code need not know which runs. update compresses whole
 * blocks straight from the caller's bytes and buffers only the remainder in block_. finish sends
 * the padding through update as well, then writes out the state.
 */
#include "support/sha256.h"

#include <algorithm>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define FE_SHA256_X86 1
#endif

namespace fe {

namespace {

// Indexed by round: the portable loop takes one constant at a time, the SHA loop loads four from 4
// * g, so the order matters to both.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> kInitialState = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

// n must stay within 1 to 31: at 0 the left shift would be by 32, which is undefined for a 32-bit
// value.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

std::uint32_t read_u32be(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The plain compression loop, one 64-byte block after another.
void compress_portable(std::array<std::uint32_t, 8>& state, const std::uint8_t* blocks, std::size_t count) {
    for (; count > 0; --count, blocks += 64) {
        std::array<std::uint32_t, 64> w;
        for (int i = 0; i < 16; ++i) w[i] = read_u32be(blocks + 4 * i);
        // Each later word depends on four earlier ones, so they are made in ascending order: w[16]
        // comes from w[0], w[1], w[9] and w[14].
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        std::uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const std::uint32_t choose = (e & f) ^ (~e & g);
            const std::uint32_t t1 = h + s1 + choose + kRoundConstants[i] + w[i];
            const std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + majority;
            // The variables shift down by one place, from h upwards, so that each is copied before
            // it is overwritten. Only e and a receive new values.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The block's starting state is added back in, modulo 2^32; the sum is the starting state
        // of the next block.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef FE_SHA256_X86
// Asked through CPUID itself: clang's __builtin_cpu_supports knows no "sha".
bool processor_has_sha_instructions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // SSE4.1 is asked for too, because the blend instructions in the SHA loop need it. __get_cpuid
    // returns 0 when the processor lacks the leaf, which counts as no support.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_SSE4_1)) return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
    return (ebx & (1u << 29)) != 0;  // CPUID.(EAX=7,ECX=0):EBX.SHA
}

bool has_sha_instructions() {
    // The processor is asked once, on the first call; later calls read the stored answer.
    static const bool has = processor_has_sha_instructions();
    return has;
}

// The same rounds with the x86 SHA extensions: the state lives in two
// registers as ABEF and CDGH, four message words per register, two rounds
// per instruction.
__attribute__((target("sha,sse4.1"))) void compress_sha_instructions(std::array<std::uint32_t, 8>& state,
                                                                    const std::uint8_t* blocks, std::size_t count) {
    // Reverses the bytes within each 32-bit lane, since the message words are big-endian and x86
    // loads are little-endian: lane 0 takes bytes 3, 2, 1, 0.
    const __m128i byte_swap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data()));
    __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data() + 4));
    // Register names read from the highest lane to the lowest, so loading a, b, c, d from memory
    // gives dcba. These four steps regroup the two halves into the order the round instruction
    // expects.
    const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    for (; count > 0; --count, blocks += 64) {
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i w[4];  // message words 4g..4g+3 of group g, in w[g % 4]
#pragma GCC unroll 16
        for (int g = 0; g < 16; ++g) {
            __m128i& words = w[g % 4];
            if (g < 4) {
                words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * g)), byte_swap);
            } else {
                // For g of 4 and up, words still holds the group from 16 words back. w7 spans two
                // groups to get the words 7 back: for words 16..19 it joins 9..11 with 12. msg1
                // adds the s0 terms, and msg2 the s1 terms, including those that depend on words
                // made in this same step.
                const __m128i& last = w[(g + 3) % 4];
                const __m128i w7 = _mm_alignr_epi8(last, w[(g + 2) % 4], 4);
                words = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(words, w[(g + 1) % 4]), w7), last);
            }
            __m128i message = _mm_add_epi32(
                words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRoundConstants.data() + 4 * g)));
            // Two rounds yield a new ABEF, while the old ABEF becomes the new CDGH. The result is
            // therefore written over cdgh and the registers swap roles; the second call swaps them
            // back, so the names are right again after each group.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
            // The round instruction reads only the two low lanes, so the upper two sums are moved
            // down for the second pair of rounds.
            message = _mm_shuffle_epi32(message, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
        }
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
    }
    // Undoes the regrouping from the start, so that state is again a to h in memory as the
    // portable loop keeps it.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    dcba = _mm_blend_epi16(feba, dchg, 0xF0);
    hgfe = _mm_alignr_epi8(dchg, feba, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), dcba);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data() + 4), hgfe);
}
#else
bool has_sha_instructions() { return false; }
void compress_sha_instructions(std::array<std::uint32_t, 8>&, const std::uint8_t*, std::size_t) {}
#endif

}  // namespace

Sha256::Sha256(Engine engine) : state_(kInitialState), sha_instructions_(engine == Engine::fastest && has_sha_instructions()) {}

void Sha256::compress(const std::uint8_t* blocks, std::size_t count) {
    if (sha_instructions_) {
        compress_sha_instructions(state_, blocks, count);
    } else {
        compress_portable(state_, blocks, count);
    }
}

// Between calls block_used_ stays below 64. With 10 bytes buffered and 150 arriving, 54 complete
// the buffered block, 64 are compressed in place and 32 are kept.
void Sha256::update(std::span<const std::uint8_t> bytes) {
    total_bytes_ += bytes.size();
    std::size_t at = 0;
    if (block_used_ > 0) {
        const std::size_t take = std::min(bytes.size(), block_.size() - block_used_);
        std::copy_n(bytes.data(), take, block_.data() + block_used_);
        block_used_ += take;
        at = take;
        // Input that does not fill the block ends here; going on would reset block_used_ from an
        // empty remainder and lose the buffered bytes.
        if (block_used_ < block_.size()) return;
        compress(block_.data(), 1);
        block_used_ = 0;
    }
    const std::size_t whole_blocks = (bytes.size() - at) / 64;
    compress(bytes.data() + at, whole_blocks);
    at += 64 * whole_blocks;
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), block_.begin());
    block_used_ = bytes.size() - at;
}

Sha256Digest Sha256::finish() {
    // Taken before the padding goes through update, which adds to total_bytes_ too.
    const std::uint64_t bit_length = total_bytes_ * 8;
    // Padding: a one bit, zeros up to 56 bytes into a block, the length.
    std::array<std::uint8_t, 72> padding{};
    padding[0] = 0x80;
    // This count includes the 0x80 byte. With 3 bytes buffered it is 53, and the 8 length bytes
    // end the block at 64; with 60 it is also 60, and the padding runs on to 128. The largest
    // case, 56 buffered, needs 64 + 8 = 72 bytes, the size of the array.
    const std::size_t zeros = (block_used_ < 56 ? 56 : 120) - block_used_;
    for (int i = 0; i < 8; ++i) padding[zeros + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bit_length >> (56 - 8 * i));
    update({padding.data(), zeros + 8});
    Sha256Digest digest;
    for (std::size_t i = 0; i < 8; ++i) {
        // Each state word is written highest byte first, so the digest is the same on any machine.
        for (std::size_t k = 0; k < 4; ++k) digest[4 * i + k] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * k));
    }
    return digest;
}

Sha256Digest sha256(std::span<const std::uint8_t> bytes, Sha256::Engine engine) {
    Sha256 hash(engine);
    hash.update(bytes);
    return hash.finish();
}

std::string to_hex(const Sha256Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (std::uint8_t byte : digest) {
        // The high four bits come first, so a byte of 10 gives "0a" and the text is always 64
        // characters long.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

std::string sha256_hex(std::span<const std::uint8_t> bytes) { return to_hex(sha256(bytes)); }

}  // namespace fe

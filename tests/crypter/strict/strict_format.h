// The strict test crypter's formats, shared by the library (strict_crypter.cpp)
// and the fixtures that make its files. It is written to the crypter contract
// alone and shares nothing with our own library: another key layout, another
// image, a descriptor of which only the payload pointer means anything.
//
// Key object (16 bytes): u32 seed, u8 generation, u8 set (1 Old, 2 New),
// u16 0x5AA5, 8 bytes unused.
// Image: u32 tag (the seed XOR "STRI"), u32 payload length n, u32 flags,
// n bytes of payload XOR keystream, u32 checksum of the payload: n + 16 bytes.
// Flag 1 makes decrypt read the byte after the payload it allocated, which
// lies on an inaccessible page: a fault inside decrypt, on purpose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fe::strict_crypter {

struct Key {
    std::uint32_t seed;
    std::uint8_t generation;
    std::uint8_t set;
    std::uint16_t marker;
    std::uint8_t unused[8];
};

inline constexpr std::uint16_t kKeyMarker = 0x5AA5;
inline constexpr std::uint32_t kTagMix = 0x49525453;  // "STRI"
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kTrailerSize = 4;
inline constexpr std::uint32_t kFlagFaultInDecrypt = 1;
inline constexpr std::uint32_t kMaxPayload = 64u << 20;

constexpr std::uint32_t seed_of(int generation) { return 0x9E3779B9u * static_cast<std::uint32_t>(generation) + 0x7F4A7C15u; }

inline bool is_strict_key(const void* key) {
    if (key == nullptr) return false;
    Key k;
    std::memcpy(&k, key, sizeof k);
    return k.marker == kKeyMarker;
}

inline std::uint32_t get_u32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

inline void put_u32(std::uint8_t* at, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) at[k] = static_cast<std::uint8_t>(value >> (8 * k));
}

// The keystream: a 64-bit xorshift stepped once per eight bytes, its state's
// bytes in little-endian order. Eight bytes a step keep the fixtures' 10 MB
// images quick to make and read, also in the sanitizers' unoptimised builds.
class Keystream {
public:
    explicit Keystream(std::uint32_t seed) : state_(std::uint64_t{seed} << 32 | seed | 1u) {}
    // to[k] = from[k] ^ the stream's next byte, for n bytes.
    void apply(const std::uint8_t* from, std::uint8_t* to, std::size_t n) {
        for (std::size_t k = 0; k < n; k += 8) {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 7;
            state_ ^= state_ << 17;
            const std::size_t m = n - k < 8 ? n - k : 8;
            for (std::size_t j = 0; j < m; ++j) to[k + j] = from[k + j] ^ static_cast<std::uint8_t>(state_ >> (8 * j));
        }
    }

private:
    std::uint64_t state_;
};

// The image's check: FNV-1a over the payload's 64-bit little-endian words
// (the last one padded with zeros), folded to 32 bits.
inline std::uint32_t checksum(const std::uint8_t* bytes, std::size_t n) {
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t k = 0; k < n; k += 8) {
        std::uint64_t word = 0;
        const std::size_t m = n - k < 8 ? n - k : 8;
        for (std::size_t j = 0; j < m; ++j) word |= std::uint64_t{bytes[k + j]} << (8 * j);
        hash = (hash ^ word) * 1099511628211u;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Writes the image of `payload` (n bytes) to `image` (n + 16 bytes).
inline void encode(const Key& key, const std::uint8_t* payload, std::size_t n, std::uint32_t flags, std::uint8_t* image) {
    put_u32(image, key.seed ^ kTagMix);
    put_u32(image + 4, static_cast<std::uint32_t>(n));
    put_u32(image + 8, flags);
    Keystream(key.seed).apply(payload, image + kHeaderSize, n);
    put_u32(image + kHeaderSize + n, checksum(payload, n));
}

// The image for the fixtures: what the library's encrypt gives for a payload.
inline std::vector<std::uint8_t> image_of(const void* key_object, const std::vector<std::uint8_t>& payload,
                                          std::uint32_t flags = 0) {
    Key key;
    std::memcpy(&key, key_object, sizeof key);
    std::vector<std::uint8_t> image(payload.size() + kHeaderSize + kTrailerSize);
    encode(key, payload.data(), payload.size(), flags, image.data());
    return image;
}

}  // namespace fe::strict_crypter

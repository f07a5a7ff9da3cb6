#include "crypter/image_codec.h"

#include <bit>
#include <cstring>

namespace pesx {
namespace {

// Payload bytes are handled as little-endian 64-bit words, two per step: one
// step costs a handful of multiplications instead of sixteen byte operations.
// On little-endian hosts a word is a plain unaligned copy; elsewhere it is
// assembled byte by byte, with the same result.
std::uint64_t load_le64(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, bytes, sizeof word);
    } else {
        for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
    }
    return word;
}

void store_le64(std::uint8_t* bytes, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(bytes, &word, sizeof word);
    } else {
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

std::uint32_t load_le32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void store_le32(std::uint8_t* bytes, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

std::uint64_t rotl64(std::uint64_t word, int bits) { return (word << bits) | (word >> (64 - bits)); }

// A bijective 64-bit mixer: every input bit affects every output bit.
std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Counter-mode keystream: word i is mix64(base + (i + 1) * golden). Words are
// independent of each other, so the CPU computes several at once.
class Keystream {
public:
    Keystream(const KeyWords& key, std::uint64_t nonce)
        : counter_(mix64(key.stream ^ mix64(nonce + key.stream_tweak))) {}
    std::uint64_t next() {
        counter_ += 0x9E3779B97F4A7C15ull;
        return mix64(counter_);
    }

private:
    std::uint64_t counter_;
};

// Keyed 64-bit check with two independent lanes (for speed). Each absorbed
// word passes through a bijection of its lane's state, and the two lanes are
// combined by bijections and XOR, so changing any single word, and hence any
// single bit, always changes the result. The image length is absorbed with
// the header, and the decoder also insists on it, so truncation is caught.
class Check {
public:
    explicit Check(std::uint64_t seed) : lane0_(seed), lane1_(seed ^ 0x6A09E667F3BCC909ull) {}
    void absorb_pair(std::uint64_t first, std::uint64_t second) {
        lane0_ = absorb(lane0_, first);
        lane1_ = absorb(lane1_, second);
    }
    std::uint64_t finish(std::uint64_t final_key) const {
        return mix64(lane0_ ^ final_key) ^ rotl64(mix64(lane1_ + final_key), 23);
    }

private:
    static std::uint64_t absorb(std::uint64_t lane, std::uint64_t word) {
        return rotl64(lane ^ word, 29) * 0x87C37B91114253D5ull;
    }
    std::uint64_t lane0_;
    std::uint64_t lane1_;
};

struct WordPair {
    std::uint64_t first;
    std::uint64_t second;
};

// The last 1..15 bytes, zero-padded to a pair of words.
WordPair load_tail(const std::uint8_t* bytes, std::uint32_t count) {
    std::uint8_t block[16] = {};
    std::memcpy(block, bytes, count);
    return {load_le64(block), load_le64(block + 8)};
}

void store_tail(std::uint8_t* bytes, std::uint32_t count, WordPair words) {
    std::uint8_t block[16];
    store_le64(block, words.first);
    store_le64(block + 8, words.second);
    std::memcpy(bytes, block, count);
}

void absorb_header(Check& check, const ImageHeader& header) {
    check.absorb_pair(header.magic | std::uint64_t{header.format_version} << 32,
                      header.generation | std::uint64_t{header.payload_length} << 32);
    check.absorb_pair(header.nonce, 0);
}

void write_header(const ImageHeader& header, std::uint8_t* image) {
    store_le32(image, header.magic);
    store_le32(image + 4, header.format_version);
    store_le32(image + 8, header.generation);
    store_le32(image + 12, header.payload_length);
    store_le64(image + 16, header.nonce);
}

// Synthetic nonce: a keyed digest of the payload, so the keystream differs
// whenever the payload does, and encryption stays deterministic.
std::uint64_t payload_nonce(const KeyWords& key, const std::uint8_t* payload, std::uint32_t length) {
    Check digest(key.stream_tweak ^ 0xBB67AE8584CAA73Bull);
    digest.absorb_pair(length, 0);
    std::uint32_t offset = 0;
    for (; length - offset >= 16; offset += 16)
        digest.absorb_pair(load_le64(payload + offset), load_le64(payload + offset + 8));
    if (offset < length) {
        const WordPair tail = load_tail(payload + offset, length - offset);
        digest.absorb_pair(tail.first, tail.second);
    }
    return digest.finish(key.stream);
}

}  // namespace

KeyWords key_words_from_bytes(const std::uint8_t key_bytes[32]) {
    return {load_le64(key_bytes), load_le64(key_bytes + 8), load_le64(key_bytes + 16),
            load_le64(key_bytes + 24)};
}

ImageHeader read_header(const std::uint8_t* bytes) {
    ImageHeader header;
    header.magic = load_le32(bytes);
    header.format_version = load_le32(bytes + 4);
    header.generation = load_le32(bytes + 8);
    header.payload_length = load_le32(bytes + 12);
    header.nonce = load_le64(bytes + 16);
    return header;
}

void seal_image(const KeyWords& key, std::uint32_t generation, const std::uint8_t* payload,
                std::uint32_t payload_length, std::uint8_t* image) {
    const ImageHeader header{kImageMagic, kFormatVersion, generation, payload_length,
                             payload_nonce(key, payload, payload_length)};
    write_header(header, image);
    Check check(key.check_seed);
    absorb_header(check, header);
    Keystream keystream(key, header.nonce);
    std::uint8_t* cipher = image + kHeaderSize;
    std::uint32_t offset = 0;
    for (; payload_length - offset >= 16; offset += 16) {
        const std::uint64_t first = load_le64(payload + offset) ^ keystream.next();
        const std::uint64_t second = load_le64(payload + offset + 8) ^ keystream.next();
        check.absorb_pair(first, second);
        store_le64(cipher + offset, first);
        store_le64(cipher + offset + 8, second);
    }
    if (offset < payload_length) {
        const std::uint32_t rest = payload_length - offset;
        const WordPair plain = load_tail(payload + offset, rest);
        store_tail(cipher + offset, rest, {plain.first ^ keystream.next(), plain.second ^ keystream.next()});
        // Reload so the check sees the stored bytes zero-padded, as the decoder will.
        const WordPair stored = load_tail(cipher + offset, rest);
        check.absorb_pair(stored.first, stored.second);
    }
    store_le64(cipher + payload_length, check.finish(key.check_final));
}

bool open_image(const KeyWords& key, const ImageHeader& header, const std::uint8_t* image,
                std::uint8_t* payload) {
    Check check(key.check_seed);
    absorb_header(check, header);
    Keystream keystream(key, header.nonce);
    const std::uint8_t* cipher = image + kHeaderSize;
    const std::uint32_t length = header.payload_length;
    std::uint32_t offset = 0;
    for (; length - offset >= 16; offset += 16) {
        const std::uint64_t first = load_le64(cipher + offset);
        const std::uint64_t second = load_le64(cipher + offset + 8);
        check.absorb_pair(first, second);
        store_le64(payload + offset, first ^ keystream.next());
        store_le64(payload + offset + 8, second ^ keystream.next());
    }
    if (offset < length) {
        const std::uint32_t rest = length - offset;
        const WordPair stored = load_tail(cipher + offset, rest);
        check.absorb_pair(stored.first, stored.second);
        store_tail(payload + offset, rest, {stored.first ^ keystream.next(), stored.second ^ keystream.next()});
    }
    return check.finish(key.check_final) == load_le64(cipher + length);
}

}  // namespace pesx

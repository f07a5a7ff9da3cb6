// The file image: header, ciphertext, integrity check. Pure functions over
// byte buffers; the C interface in pes_xcrypter.cpp owns all memory.
//
//   offset  size  field (all little-endian)
//   0       4     magic "FXI1"
//   4       4     format version (1)
//   8       4     generation, 16..21
//   12      4     payload length n
//   16      8     nonce
//   24      n     ciphertext
//   24+n    8     check over bytes 0 .. 24+n
#pragma once

#include <cstddef>
#include <cstdint>

namespace pesx {

inline constexpr std::uint32_t kImageMagic = 0x31495846;  // "FXI1" in file order
inline constexpr std::uint32_t kFormatVersion = 1;
inline constexpr std::uint32_t kHeaderSize = 24;
inline constexpr std::uint32_t kCheckSize = 8;
// Far above the largest real save (about 11 MB), far below uint32 overflow.
inline constexpr std::uint32_t kMaxPayloadLength = 64u << 20;

// The four 64-bit words of a generation key.
struct KeyWords {
    std::uint64_t stream;       // seeds the keystream
    std::uint64_t stream_tweak; // mixed with the nonce; also seeds the nonce digest
    std::uint64_t check_seed;   // starts the integrity check
    std::uint64_t check_final;  // finishes it
};

struct ImageHeader {
    std::uint32_t magic = 0;
    std::uint32_t format_version = 0;
    std::uint32_t generation = 0;
    std::uint32_t payload_length = 0;
    std::uint64_t nonce = 0;
};

KeyWords key_words_from_bytes(const std::uint8_t key_bytes[32]);

// Header + payload + check. Never overflows for payload lengths up to
// kMaxPayloadLength.
constexpr std::uint32_t image_length_for(std::uint32_t payload_length) {
    return kHeaderSize + payload_length + kCheckSize;
}

// Reads the header fields from the first kHeaderSize bytes of `bytes`.
ImageHeader read_header(const std::uint8_t* bytes);

// Writes the image of `payload` (n <= kMaxPayloadLength bytes) into `image`,
// which holds image_length_for(n) bytes. The nonce is derived from the
// payload, so equal payloads give equal images.
void seal_image(const KeyWords& key, std::uint32_t generation, const std::uint8_t* payload,
                std::uint32_t payload_length, std::uint8_t* image);

// Decrypts the ciphertext of an image whose header was already validated and
// whose length is image_length_for(header.payload_length) into `payload`,
// verifying the check in the same pass. Returns false when the check fails;
// `payload` then holds garbage the caller must discard.
bool open_image(const KeyWords& key, const ImageHeader& header, const std::uint8_t* image,
                std::uint8_t* payload);

}  // namespace pesx

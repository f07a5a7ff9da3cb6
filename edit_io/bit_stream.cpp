/*
 * Packs and unpacks bit fields that may straddle byte boundaries, by shifting and masking in
 * 64-bit values. The cursor functions delegate to the record functions and then advance the
 * cursor, so both address bits alike. No length is passed in, so the caller must supply a record
 * that holds every byte a field touches.
 */
#include "edit_io/bit_stream.h"

namespace fe {

std::uint32_t read_field(const std::uint8_t* record, std::size_t byte, int bit, int width) {
    std::uint64_t value = 0;
    const int bytes_spanned = (bit + width + 7) / 8;  // at most 5 for width 32
    for (int k = 0; k < bytes_spanned; ++k) {
        // Widened before the shift because a fifth byte moves up by 32 bits, which a 32-bit value
        // could not hold.
        value |= static_cast<std::uint64_t>(record[byte + static_cast<std::size_t>(k)]) << (8 * k);
    }
    const std::uint64_t mask = (width >= 32) ? 0xFFFFFFFFull : ((1ull << width) - 1);
    return static_cast<std::uint32_t>((value >> bit) & mask);
}

void write_field(std::uint8_t* record, std::size_t byte, int bit, int width, std::uint32_t value) {
    const std::uint64_t mask = ((width >= 32) ? 0xFFFFFFFFull : ((1ull << width) - 1)) << bit;
    const std::uint64_t bits = (static_cast<std::uint64_t>(value) << bit) & mask;
    const int bytes_spanned = (bit + width + 7) / 8;
    for (int k = 0; k < bytes_spanned; ++k) {
        std::uint8_t& target = record[byte + static_cast<std::size_t>(k)];
        // For bit 6 and width 5 the mask is 0x7C0: byte 0 gets 0xC0 and byte 1 gets 0x07, so
        // neighbouring fields keep their bits.
        const auto byte_mask = static_cast<std::uint8_t>(mask >> (8 * k));
        const auto byte_bits = static_cast<std::uint8_t>(bits >> (8 * k));
        target = static_cast<std::uint8_t>((target & ~byte_mask) | byte_bits);
    }
}

std::uint32_t readBits(int bit_index, int width, std::size_t& cursor, const std::uint8_t* payload) {
    const std::uint32_t value = read_field(payload, cursor, bit_index, width);
    // The cursor holds no bit position: after bit 6 and width 5 it moves 11 / 8 = 1 byte, and the
    // caller must pass bit 3 next.
    cursor += static_cast<std::size_t>((bit_index + width) / 8);
    return value;
}

void writeBits(std::uint32_t value, int bit_index, int width, std::size_t& cursor, std::uint8_t* payload) {
    write_field(payload, cursor, bit_index, width, value);
    cursor += static_cast<std::size_t>((bit_index + width) / 8);
}

std::uint16_t read_u16le(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t read_u32le(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void write_u16le(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void write_u32le(std::uint8_t* p, std::uint32_t value) {
    for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(value >> (8 * k));
}

}  // namespace fe

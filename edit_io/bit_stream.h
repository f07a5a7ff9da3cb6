// Bit fields in EDIT records: a field of width w at p.b is stream bits
// 8p+b .. 8p+b+w-1, where stream bit 8q+k is bit k of byte q, least
// significant bit first. Whole-byte fields are therefore little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fe {

// Reads the `width`-bit field (1..32) that starts at bit `bit_index` (0..7) of
// byte `cursor`; then moves the cursor on by (bit_index + width) / 8 bytes, to
// the byte that holds the next unread bit.
std::uint32_t readBits(int bit_index, int width, std::size_t& cursor, const std::uint8_t* payload);
// Stores the low `width` bits of `value` at the same place, changing no other
// bit; moves the cursor like readBits.
void writeBits(std::uint32_t value, int bit_index, int width, std::size_t& cursor, std::uint8_t* payload);

// The same without a cursor: the field at byte `byte`, bit `bit` of `record`.
std::uint32_t read_field(const std::uint8_t* record, std::size_t byte, int bit, int width);
void write_field(std::uint8_t* record, std::size_t byte, int bit, int width, std::uint32_t value);

// Little-endian whole-byte helpers.
std::uint16_t read_u16le(const std::uint8_t* p);
std::uint32_t read_u32le(const std::uint8_t* p);
void write_u16le(std::uint8_t* p, std::uint16_t value);
void write_u32le(std::uint8_t* p, std::uint32_t value);

}  // namespace fe

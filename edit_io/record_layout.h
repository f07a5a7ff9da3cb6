// A record layout is data: rows of (field, byte, bit, width) plus the text
// windows. One generic reader and one writer walk every layout of every
// generation; only the rules that are not positions are code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/player_entry.h"
#include "model/record_fields.h"
#include "model/team_entry.h"

namespace fe {

enum class RowMode : std::uint8_t {
    ReadWrite,
    ReadOnly,   // decoded at load, never written back
    WriteOnly,  // written at save, not decoded (the value comes from the editor)
    OrOnWrite,  // decoded; on write the bits are ORed in, so a set bit is never cleared
};

// One bit field, or a run of `count` array elements of `width` bits each,
// laid out one after the other from (byte, bit). With `order`, run element k
// holds array element order[k] (a file order that differs from the array's).
template <typename Field>
struct LayoutRow {
    Field field;
    std::uint16_t byte;
    std::uint8_t bit;
    std::uint8_t width;
    std::uint8_t index = 0;      // first array element of the run
    std::uint8_t count = 1;      // elements in the run
    RowMode mode = RowMode::ReadWrite;
    const std::uint8_t* order = nullptr;
};

enum class TextEncoding : std::uint8_t { Utf8, Bytes };

// A zero-terminated text inside a fixed byte window of the record. The text
// with its terminator takes at most `max_bytes`; on write the bytes after the
// terminator keep their old contents unless `zero_fill` is set, which clears
// the window up to its end instead.
template <typename Field>
struct TextWindow {
    Field field;
    std::uint16_t byte;
    std::uint16_t max_bytes;
    TextEncoding encoding;
    bool zero_fill = false;
    std::uint16_t window_bytes = 0;  // bytes cleared by zero_fill (0 = max_bytes)
};

template <typename Field>
struct RecordLayout {
    std::size_t size = 0;
    std::span<const LayoutRow<Field>> rows;
    std::span<const TextWindow<Field>> texts;
};

using PlayerLayout = RecordLayout<PlayerField>;
using TeamLayout = RecordLayout<TeamField>;

// Decodes every row and text window of `layout` from `record` into `entry`.
void decode_record(const PlayerLayout& layout, const std::uint8_t* record, PlayerEntry& entry);
void decode_record(const TeamLayout& layout, const std::uint8_t* record, TeamEntry& entry);
// Encodes `entry` into `record` in place; bits outside the rows and windows stay.
void encode_record(const PlayerLayout& layout, const PlayerEntry& entry, std::uint8_t* record);
void encode_record(const TeamLayout& layout, const TeamEntry& entry, std::uint8_t* record);

}  // namespace fe

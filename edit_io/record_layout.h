// A record layout is data: rows of (field, byte, bit, width) plus the text
// windows. One generic reader and one writer walk every layout of every
// generation; only the rules that are not positions are code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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

// A layout turned into a flat list of steps (one per field element) with the
// member offsets resolved: the one walker behind every record read and write.
class CompiledLayout {
public:
    CompiledLayout() = default;
    explicit CompiledLayout(const PlayerLayout& layout);
    explicit CompiledLayout(const TeamLayout& layout);

    void decode(const std::uint8_t* record, void* entry) const;
    // `with_read_only` also writes the rows the editor never writes back
    // (for building files that hold such values).
    void encode(const void* entry, std::uint8_t* record, bool with_read_only = false) const;
    std::size_t record_size() const { return record_size_; }

private:
    struct Step {
        std::uint32_t first_bit;   // within the record
        std::uint32_t mask;        // of the value, width bits
        std::uint8_t width;
        std::uint8_t element_size; // bytes of the member element
        RowMode mode;
        bool near_end;             // fewer than 8 bytes from the field's first byte to the record's end
        std::uint32_t offset;      // of the member element within the entry
    };
    struct Text {
        std::uint16_t byte;
        std::uint16_t max_bytes;
        std::uint16_t clear_to;    // zero_fill: clear the window up to here
        TextEncoding encoding;
        bool wide;                 // UTF-16 member (else 8-bit)
        std::uint16_t capacity;    // member units
        std::uint32_t offset;
    };
    // Consecutive decoded steps into members of one size, read by 8-byte
    // loads (or, near the record's end, bit by bit): one tight loop each.
    struct DecodeRun {
        std::uint32_t first;       // index into decode_steps_
        std::uint32_t count;
        std::uint8_t element_size;
        bool near_end;
    };
    template <typename Field>
    void compile(const RecordLayout<Field>& layout);
    void plan_decoding();

    std::size_t record_size_ = 0;
    std::vector<Step> steps_;
    std::vector<Step> decode_steps_;  // steps_ without the write-only ones, in order
    std::vector<DecodeRun> decode_runs_;
    std::vector<Text> texts_;
};

}  // namespace fe

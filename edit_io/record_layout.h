// A record layout is data: rows of (field, byte, bit, width) plus the text
// windows. One generic reader and one writer walk every layout of every
// generation; only the rules that are not positions are code.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/player_entry.h"
#include "model/record_fields.h"
#include "model/team_entry.h"
#include "model/text.h"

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

// The code that decodes a record into an entry, generated from the layout's
// own tables by layout_of (below).
using RecordDecoder = void (*)(const std::uint8_t* record, unsigned char* entry);

template <typename Field>
struct RecordLayout {
    std::size_t size = 0;
    std::span<const LayoutRow<Field>> rows;
    std::span<const TextWindow<Field>> texts;
    RecordDecoder decode = nullptr;  // null only for a layout that is never decoded
};

using PlayerLayout = RecordLayout<PlayerField>;
using TeamLayout = RecordLayout<TeamField>;

// One field element of a row, with its member resolved: where its bits lie in
// the record and where its value goes in the entry.
struct LayoutStep {
    std::uint32_t first_bit;   // within the record
    std::uint32_t mask;        // of the value, width bits
    std::uint8_t width;
    std::uint8_t element_size; // bytes of the member element
    RowMode mode;
    bool near_end;             // fewer than 8 bytes from the field's first byte to the record's end
    std::uint32_t offset;      // of the member element within the entry
};

constexpr const FieldInfo& field_info(PlayerField field) { return player_field(field); }
constexpr const FieldInfo& field_info(TeamField field) { return team_field(field); }

// Element k of `row` in a record of `record_size` bytes.
template <typename Field>
constexpr LayoutStep layout_step(const LayoutRow<Field>& row, int k, std::size_t record_size) {
    const FieldInfo& field = field_info(row.field);
    const std::size_t element_size = element_bytes(field.kind);
    const int element = row.order ? row.order[k] : row.index + k;
    const std::uint32_t first_bit = static_cast<std::uint32_t>(row.byte) * 8 + row.bit + static_cast<std::uint32_t>(k) * row.width;
    return {first_bit,
            row.width >= 32 ? 0xFFFFFFFFu : (1u << row.width) - 1,
            row.width,
            static_cast<std::uint8_t>(element_size),
            row.mode,
            first_bit / 8 + 8 > record_size,
            static_cast<std::uint32_t>(field.offset + static_cast<std::size_t>(element) * element_size)};
}

namespace layout_decoding {

// The steps a decode takes (every row but the write-only ones), in table order.
template <std::size_t Size, const auto& Rows>
constexpr auto decoded_steps() {
    constexpr std::size_t count = [] {
        std::size_t n = 0;
        for (const auto& row : Rows) n += row.mode == RowMode::WriteOnly ? 0 : row.count;
        return n;
    }();
    std::array<LayoutStep, count> steps{};
    std::size_t n = 0;
    for (const auto& row : Rows) {
        if (row.mode == RowMode::WriteOnly) continue;
        for (int k = 0; k < row.count; ++k) steps[n++] = layout_step(row, k, Size);
    }
    return steps;
}

// The record bytes from `first` on, little-endian: `Bytes` of them (at most 8).
template <std::size_t Bytes>
inline std::uint64_t load_le(const std::uint8_t* first) {
    std::uint64_t word = 0;
    if constexpr (Bytes == 8 && std::endian::native == std::endian::little) {
        std::memcpy(&word, first, 8);
    } else {
        for (std::size_t k = 0; k < Bytes; ++k) word |= std::uint64_t{first[k]} << (8 * k);
    }
    return word;
}

template <LayoutStep S>
inline void decode_step(const std::uint8_t* record, unsigned char* entry) {
    // Away from the record's end one 8-byte load covers any field; near it,
    // only the bytes the field spans are read.
    constexpr std::size_t bytes = S.near_end ? (S.first_bit % 8 + S.width + 7) / 8 : 8;
    const auto value = static_cast<std::uint32_t>(load_le<bytes>(record + S.first_bit / 8) >> (S.first_bit % 8)) & S.mask;
    if constexpr (S.element_size == 1) {
        entry[S.offset] = static_cast<std::uint8_t>(value);
    } else if constexpr (S.element_size == 2) {
        const auto member = static_cast<std::uint16_t>(value);
        std::memcpy(entry + S.offset, &member, 2);
    } else {
        std::memcpy(entry + S.offset, &value, 4);
    }
}

// Every step of the table, one after the other, as straight-line code. Steps
// keep the table's order, so where two rows fill one member the later wins.
template <std::size_t Size, const auto& Rows>
inline void decode_rows(const std::uint8_t* record, unsigned char* entry) {
    static constexpr auto steps = decoded_steps<Size, Rows>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (decode_step<steps[I]>(record, entry), ...);
    }(std::make_index_sequence<steps.size()>{});
}

// A text window with its member resolved.
struct TextStep {
    std::uint16_t byte;
    std::uint16_t limit;     // bytes the text may take, its terminator excluded
    std::uint16_t capacity;  // member units, the terminator included
    bool wide;               // a UTF-16 member (else 8-bit)
    bool utf8;               // UTF-8 in the file (else one byte per unit)
    std::uint32_t offset;
};

template <const auto& Texts>
constexpr auto text_steps() {
    std::array<TextStep, std::tuple_size_v<std::remove_cvref_t<decltype(Texts)>>> steps{};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const FieldInfo& field = field_info(Texts[k].field);
        const std::uint16_t max_bytes = Texts[k].max_bytes;
        steps[k] = {Texts[k].byte, static_cast<std::uint16_t>(max_bytes > 0 ? max_bytes - 1 : 0), field.count,
                    field.kind == FieldKind::Text16, Texts[k].encoding == TextEncoding::Utf8,
                    static_cast<std::uint32_t>(field.offset)};
    }
    return steps;
}

// The stored text: its bytes up to the first zero, never more than `limit`,
// and whether they are all ASCII (then UTF-8 and Latin-1 alike read them as
// they are). The window is scanned eight bytes at a time, never past `limit`.
struct StoredText {
    std::size_t length;
    bool ascii;
};
template <std::size_t Limit>
inline StoredText stored_text(const std::uint8_t* start) {
    constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::uint64_t seen = 0;  // the bytes before the terminator, ORed together
    std::size_t length = 0;
    for (; length + 8 <= Limit; length += 8) {
        const std::uint64_t word = load_le<8>(start + length);
        // The lowest flagged byte is the first zero byte (higher flags may be false).
        const std::uint64_t zeros = (word - kLowBits) & ~word & kHighBits;
        if (zeros != 0) {
            const int before = std::countr_zero(zeros) / 8;
            seen |= word & ((std::uint64_t{1} << (8 * before)) - 1);
            return {length + static_cast<std::size_t>(before), (seen & kHighBits) == 0};
        }
        seen |= word;
    }
    for (; length < Limit && start[length] != 0; ++length) seen |= start[length];
    return {length, (seen & kHighBits) == 0};
}

// A text window into its member, which ends zero-filled after the text.
// Latin-1 and ASCII texts take one unit per byte, through buffers of the
// window's and the member's constant sizes; other UTF-8 goes through the
// decoder.
template <TextStep T>
inline void decode_text(const std::uint8_t* record, unsigned char* entry) {
    static_assert(T.capacity > 0);
    constexpr std::size_t kReadable = T.limit < T.capacity - 1u ? T.limit : T.capacity - 1u;
    const std::uint8_t* window = record + T.byte;
    const StoredText stored = stored_text<T.limit>(window);
    const std::size_t n = stored.length < kReadable ? stored.length : kReadable;
    // Whole blocks of 16, so that the widening below is one vector loop.
    constexpr std::size_t kPadded = (T.capacity + 15u) / 16u * 16u;
    std::uint8_t bytes[kPadded] = {};
    std::memcpy(bytes, window, kReadable);
    std::memset(bytes + n, 0, kReadable - n);  // what follows the terminator
    if constexpr (T.wide) {
        char16_t units[kPadded];
        if (T.utf8 && !stored.ascii) {
            decode_utf8_into({reinterpret_cast<const char*>(window), stored.length}, units, T.capacity);
        } else {
            for (std::size_t i = 0; i < kPadded; ++i) units[i] = bytes[i];
        }
        std::memcpy(entry + T.offset, units, T.capacity * sizeof(char16_t));
    } else {
        std::memcpy(entry + T.offset, bytes, T.capacity);
    }
}

// A whole record: its rows, then its text windows.
template <std::size_t Size, const auto& Rows, const auto& Texts>
void decode_record(const std::uint8_t* record, unsigned char* entry) {
    decode_rows<Size, Rows>(record, entry);
    static constexpr auto texts = text_steps<Texts>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (decode_text<texts[I]>(record, entry), ...);
    }(std::make_index_sequence<texts.size()>{});
}

template <typename Row>
struct FieldOfRow;
template <typename Field>
struct FieldOfRow<LayoutRow<Field>> {
    using type = Field;
};
// The field type of a table of rows.
template <const auto& Rows>
using FieldOf = typename FieldOfRow<typename std::remove_cvref_t<decltype(Rows)>::value_type>::type;

template <typename Field>
inline constexpr std::array<TextWindow<Field>, 0> kNoTexts{};

}  // namespace layout_decoding

// The layout of `Size`-byte records whose fields lie as the constant table
// `Rows` says, with the text windows of the constant table `Texts`: the
// decoder is generated from those same tables, which stay the one
// description of the record.
template <std::size_t Size, const auto& Rows, const auto& Texts = layout_decoding::kNoTexts<layout_decoding::FieldOf<Rows>>>
constexpr auto layout_of() {
    return RecordLayout<layout_decoding::FieldOf<Rows>>{Size, Rows, Texts,
                                                        &layout_decoding::decode_record<Size, Rows, Texts>};
}

// A layout turned into a list of steps (one per field element) with the
// member offsets resolved: the one walker behind every record write; a read
// runs the layout's generated decoder.
class CompiledLayout {
public:
    CompiledLayout() = default;
    // A layout with rows or texts needs the decoder layout_of makes for them.
    explicit CompiledLayout(const PlayerLayout& layout);
    explicit CompiledLayout(const TeamLayout& layout);

    void decode(const std::uint8_t* record, void* entry) const;
    // `with_read_only` also writes the rows the editor never writes back
    // (for building files that hold such values).
    void encode(const void* entry, std::uint8_t* record, bool with_read_only = false) const;
    // When `record` equals `loaded` (the same record as loaded) in every
    // byte but those after the terminator of texts both hold alike, `record`
    // takes the loaded bytes: a write that zero-filled or overwrote a text
    // window's tail is undone once the record is back as loaded.
    void keep_loaded_bytes(std::uint8_t* record, const std::uint8_t* loaded) const;
    std::size_t record_size() const { return record_size_; }

private:
    struct Text {
        std::uint16_t byte;
        std::uint16_t max_bytes;
        std::uint16_t clear_to;    // zero_fill: clear the window up to here
        TextEncoding encoding;
        bool wide;                 // UTF-16 member (else 8-bit)
        std::uint16_t capacity;    // member units
        std::uint32_t offset;
    };
    template <typename Field>
    void compile(const RecordLayout<Field>& layout);

    std::size_t record_size_ = 0;
    RecordDecoder decode_ = nullptr;
    std::vector<LayoutStep> steps_;
    std::vector<Text> texts_;
};

}  // namespace fe

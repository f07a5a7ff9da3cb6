/*
 * Turns a table of rows and text windows into a flat list of steps and uses it to write an entry
 * into a record's bytes. Construction resolves the member offsets once; encoding then writes the
 * bit fields first and the texts after them, so a text wins where the two overlap. Reading doesn't
 * use the steps: it calls the decoder function that came with the layout. After an encode, a
 * caller holding the record as loaded can have leftover text bytes restored.
 */
#include "edit_io/record_layout.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "edit_io/bit_stream.h"
#include "model/text.h"

namespace fe {

namespace {

// Copies through memcpy, so the member needs no particular alignment; any size other than 1 or 2
// is read as 4 bytes.
std::uint32_t load_member(const unsigned char* p, std::uint8_t size) {
    switch (size) {
    case 1: return *p;
    case 2: { std::uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

}  // namespace

template <typename Field>
void CompiledLayout::compile(const RecordLayout<Field>& layout) {
    if ((!layout.rows.empty() || !layout.texts.empty()) && !layout.decode) {
        throw std::invalid_argument("a record layout with rows or texts is built with layout_of, which makes its decoder");
    }
    record_size_ = layout.size;
    decode_ = layout.decode;
    for (const LayoutRow<Field>& row : layout.rows) {
        // A run becomes one step per element, so encode needs no notion of runs.
        for (int k = 0; k < row.count; ++k) steps_.push_back(layout_step(row, k, layout.size));
    }
    for (const TextWindow<Field>& window : layout.texts) {
        const FieldInfo& field = field_info(window.field);
        // Zero means no clearing. With zero_fill and max_bytes 16, window_bytes 0 gives 16 and
        // window_bytes 20 gives 20.
        const std::uint16_t clear_to = window.zero_fill ? (window.window_bytes ? window.window_bytes : window.max_bytes) : 0;
        texts_.push_back({window.byte, window.max_bytes, clear_to, window.encoding, field.kind == FieldKind::Text16,
                          field.count, static_cast<std::uint32_t>(field.offset)});
    }
}

CompiledLayout::CompiledLayout(const PlayerLayout& layout) { compile(layout); }
CompiledLayout::CompiledLayout(const TeamLayout& layout) { compile(layout); }

void CompiledLayout::decode(const std::uint8_t* record, void* entry) const {
    // An empty layout may have no decoder; the entry then stays untouched.
    if (decode_) decode_(record, static_cast<unsigned char*>(entry));
}

namespace {

// The bytes a text member puts into its window, terminator excluded.
std::string encoded_text(const unsigned char* member, bool wide, std::size_t capacity, TextEncoding encoding,
                         std::size_t max_text_bytes) {
    if (wide) {
        char16_t units[256] = {};
        std::memcpy(units, member, std::min<std::size_t>(capacity, std::size(units)) * sizeof(char16_t));
        const std::u16string_view text = text16_view(units, std::min<std::size_t>(capacity, std::size(units)));
        if (encoding == TextEncoding::Utf8) return utf8_prefix(text, max_text_bytes);
        std::string bytes;
        // Each unit becomes one byte here, so the byte limit also serves as a unit limit.
        for (char16_t unit : text.substr(0, max_text_bytes)) bytes.push_back(narrow_8bit(unit));
        return bytes;
    }
    const char* chars = reinterpret_cast<const char*>(member);
    // A member without a zero counts as full: find then returns the end, and the length is the
    // capacity.
    const std::size_t length = std::find(chars, chars + capacity, '\0') - chars;
    return std::string(chars, std::min(length, max_text_bytes));
}

}  // namespace

namespace {

// The text of a window: its bytes up to the first zero, at most `max_bytes`.
std::string_view window_text(const std::uint8_t* start, std::size_t max_bytes) {
    const auto* chars = reinterpret_cast<const char*>(start);
    return {chars, static_cast<std::size_t>(std::find(chars, chars + max_bytes, '\0') - chars)};
}

}  // namespace

void CompiledLayout::keep_loaded_bytes(std::uint8_t* record, const std::uint8_t* loaded) const {
    if (std::equal(record, record + record_size_, loaded)) return;
    // The loaded tails are tried on a copy, so a record with a real change elsewhere keeps its own
    // bytes.
    std::vector<std::uint8_t> tails_as_loaded(record, record + record_size_);
    for (const Text& text : texts_) {
        const std::size_t window = std::max<std::size_t>(text.max_bytes, text.clear_to);
        if (text.byte + window > record_size_) continue;
        if (window_text(record + text.byte, text.max_bytes) != window_text(loaded + text.byte, text.max_bytes)) continue;
        // If loaded holds "AB", 0, 7, 7 and the record "AB", 0, 0, 0, the texts match and the 7s
        // come back.
        std::copy(loaded + text.byte, loaded + text.byte + window, tails_as_loaded.begin() + text.byte);
    }
    if (std::equal(tails_as_loaded.begin(), tails_as_loaded.end(), loaded)) std::copy(loaded, loaded + record_size_, record);
}

void CompiledLayout::encode(const void* entry, std::uint8_t* record, bool with_read_only) const {
    const auto* base = static_cast<const unsigned char*>(entry);
    for (const LayoutStep& step : steps_) {
        if (step.mode == RowMode::ReadOnly && !with_read_only) continue;
        // A field at byte 16, bit 7 has first_bit 135, which splits back into byte 16 and shift 7.
        const std::size_t byte = step.first_bit / 8;
        const int shift = static_cast<int>(step.first_bit % 8);
        std::uint32_t value = load_member(base + step.offset, step.element_size);
        // Stored bits 01 and a value of 10 give 11, so the record must hold its earlier contents
        // before the call.
        if (step.mode == RowMode::OrOnWrite) value |= read_field(record, byte, shift, step.width);
        write_field(record, byte, shift, step.width, value);
    }
    for (const Text& text : texts_) {
        // Without this, max_bytes - 1u below would wrap around to a huge limit.
        if (text.max_bytes == 0) continue;
        const std::string bytes = encoded_text(base + text.offset, text.wide, text.capacity, text.encoding, text.max_bytes - 1u);
        std::uint8_t* start = record + text.byte;
        std::copy(bytes.begin(), bytes.end(), start);
        start[bytes.size()] = 0;
        // The check keeps fill from getting an end before its start when the text is longer than
        // clear_to.
        if (text.clear_to > bytes.size()) std::fill(start + bytes.size(), start + text.clear_to, std::uint8_t{0});
    }
}

}  // namespace fe

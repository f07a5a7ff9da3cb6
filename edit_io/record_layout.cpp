#include "edit_io/record_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "edit_io/bit_stream.h"
#include "model/text.h"

namespace fe {

namespace {

std::uint32_t load_member(const unsigned char* p, std::uint8_t size) {
    switch (size) {
    case 1: return *p;
    case 2: { std::uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

// The bytes of a text window up to its terminator, and whether they are all
// ASCII (then UTF-8 and Latin-1 alike read them as they are).
struct StoredText {
    std::string_view bytes;
    bool ascii;
};

// The stored text: bytes up to the first zero, never more than max_bytes - 1.
// The window is scanned eight bytes at a time, never past its limit.
StoredText stored_text(const std::uint8_t* start, std::size_t max_bytes) {
    constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const std::size_t limit = max_bytes > 0 ? max_bytes - 1 : 0;
    const char* text = reinterpret_cast<const char*>(start);
    std::uint64_t seen = 0;  // the bytes before the terminator, ORed together
    std::size_t length = 0;
    for (; length + 8 <= limit; length += 8) {
        const std::uint64_t word = layout_decoding::load_le<8>(start + length);
        // The lowest flagged byte is the first zero byte (higher flags may be false).
        const std::uint64_t zeros = (word - kLowBits) & ~word & kHighBits;
        if (zeros != 0) {
            const int before = std::countr_zero(zeros) / 8;
            seen |= word & ((std::uint64_t{1} << (8 * before)) - 1);
            return {{text, length + static_cast<std::size_t>(before)}, (seen & kHighBits) == 0};
        }
        seen |= word;
    }
    for (; length < limit && start[length] != 0; ++length) seen |= start[length];
    return {{text, length}, (seen & kHighBits) == 0};
}

// Text bytes as UTF-16 units, one unit per byte, into a buffer of `capacity`
// units with its terminator; the rest of the buffer is zeroed.
void widen_into(std::string_view bytes, char16_t* units, std::size_t capacity) {
    const std::size_t n = std::min(bytes.size(), capacity - 1);
    for (std::size_t i = 0; i < n; ++i) units[i] = static_cast<unsigned char>(bytes[i]);
    for (std::size_t i = n; i < capacity; ++i) units[i] = u'\0';
}

}  // namespace

template <typename Field>
void CompiledLayout::compile(const RecordLayout<Field>& layout) {
    if (!layout.rows.empty() && !layout.decode_rows) {
        throw std::invalid_argument("a record layout with rows is built with layout_of, which makes their decoder");
    }
    record_size_ = layout.size;
    decode_rows_ = layout.decode_rows;
    for (const LayoutRow<Field>& row : layout.rows) {
        for (int k = 0; k < row.count; ++k) steps_.push_back(layout_step(row, k, layout.size));
    }
    for (const TextWindow<Field>& window : layout.texts) {
        const FieldInfo& field = field_info(window.field);
        const std::uint16_t clear_to = window.zero_fill ? (window.window_bytes ? window.window_bytes : window.max_bytes) : 0;
        texts_.push_back({window.byte, window.max_bytes, clear_to, window.encoding, field.kind == FieldKind::Text16,
                          field.count, static_cast<std::uint32_t>(field.offset)});
    }
}

CompiledLayout::CompiledLayout(const PlayerLayout& layout) { compile(layout); }
CompiledLayout::CompiledLayout(const TeamLayout& layout) { compile(layout); }

void CompiledLayout::decode(const std::uint8_t* record, void* entry) const {
    auto* base = static_cast<unsigned char*>(entry);
    if (decode_rows_) decode_rows_(record, base);
    for (const Text& text : texts_) {
        const StoredText stored = stored_text(record + text.byte, text.max_bytes);
        const std::string_view bytes = stored.bytes;
        unsigned char* member = base + text.offset;
        if (text.wide) {
            // The member is a char16_t array: its units are written in place.
            char16_t* units = reinterpret_cast<char16_t*>(member);
            if (text.encoding == TextEncoding::Utf8 && !stored.ascii) {
                decode_utf8_into(bytes, units, text.capacity);
            } else {  // bytes read as Latin-1, or ASCII
                widen_into(bytes, units, text.capacity);
            }
        } else {
            const std::size_t n = std::min<std::size_t>(bytes.size(), text.capacity - 1u);
            for (std::size_t i = 0; i < text.capacity; ++i) member[i] = i < n ? static_cast<unsigned char>(bytes[i]) : 0;
        }
    }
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
        for (char16_t unit : text.substr(0, max_text_bytes)) bytes.push_back(static_cast<char>(unit < 0x100 ? unit : '?'));
        return bytes;
    }
    const char* chars = reinterpret_cast<const char*>(member);
    const std::size_t length = std::find(chars, chars + capacity, '\0') - chars;
    return std::string(chars, std::min(length, max_text_bytes));
}

}  // namespace

void CompiledLayout::encode(const void* entry, std::uint8_t* record, bool with_read_only) const {
    const auto* base = static_cast<const unsigned char*>(entry);
    for (const LayoutStep& step : steps_) {
        if (step.mode == RowMode::ReadOnly && !with_read_only) continue;
        const std::size_t byte = step.first_bit / 8;
        const int shift = static_cast<int>(step.first_bit % 8);
        std::uint32_t value = load_member(base + step.offset, step.element_size);
        if (step.mode == RowMode::OrOnWrite) value |= read_field(record, byte, shift, step.width);
        write_field(record, byte, shift, step.width, value);
    }
    for (const Text& text : texts_) {
        if (text.max_bytes == 0) continue;
        const std::string bytes = encoded_text(base + text.offset, text.wide, text.capacity, text.encoding, text.max_bytes - 1u);
        std::uint8_t* start = record + text.byte;
        std::copy(bytes.begin(), bytes.end(), start);
        start[bytes.size()] = 0;
        if (text.clear_to > bytes.size()) std::fill(start + bytes.size(), start + text.clear_to, std::uint8_t{0});
    }
}

}  // namespace fe

#include "edit_io/record_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "edit_io/bit_stream.h"
#include "model/text.h"

namespace fe {

namespace {

const FieldInfo& info_of(PlayerField field) { return player_field(field); }
const FieldInfo& info_of(TeamField field) { return team_field(field); }

std::size_t element_size(const FieldInfo& field) { return static_cast<std::size_t>(field.value_bits() / 8); }

// One 8-byte little-endian load covers any field of up to 32 bits.
std::uint32_t load_bits_fast(const std::uint8_t* record, std::uint32_t first_bit, std::uint32_t mask) {
    std::uint64_t word;
    std::memcpy(&word, record + first_bit / 8, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);  // the file is little-endian
    return static_cast<std::uint32_t>(word >> (first_bit % 8)) & mask;
}

template <typename Member>
void store_as(unsigned char* p, std::uint32_t value) {
    const auto v = static_cast<Member>(value);
    std::memcpy(p, &v, sizeof v);
}

// One run of steps into members of type Member, every field at least 8 bytes
// before the record's end.
template <typename Member>
void decode_fast_run(const std::uint8_t* record, unsigned char* base, const auto* steps, std::uint32_t count) {
    for (std::uint32_t k = 0; k < count; ++k) {
        store_as<Member>(base + steps[k].offset, load_bits_fast(record, steps[k].first_bit, steps[k].mask));
    }
}

std::uint32_t load_member(const unsigned char* p, std::uint8_t size) {
    switch (size) {
    case 1: return *p;
    case 2: { std::uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

void store_member(unsigned char* p, std::uint8_t size, std::uint32_t value) {
    switch (size) {
    case 1: *p = static_cast<unsigned char>(value); break;
    case 2: { auto v = static_cast<std::uint16_t>(value); std::memcpy(p, &v, 2); break; }
    default: std::memcpy(p, &value, 4); break;
    }
}

// The stored text: bytes up to the first zero, never more than max_bytes - 1.
std::string_view stored_text(const std::uint8_t* start, std::size_t max_bytes) {
    const char* text = reinterpret_cast<const char*>(start);
    const std::size_t limit = max_bytes > 0 ? max_bytes - 1 : 0;
    const void* zero = std::memchr(text, 0, limit);
    return {text, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - text) : limit};
}

}  // namespace

template <typename Field>
void CompiledLayout::compile(const RecordLayout<Field>& layout) {
    record_size_ = layout.size;
    for (const LayoutRow<Field>& row : layout.rows) {
        const FieldInfo& field = info_of(row.field);
        for (int k = 0; k < row.count; ++k) {
            const int element = row.order ? row.order[k] : row.index + k;
            const std::uint32_t first_bit = static_cast<std::uint32_t>(row.byte) * 8 + row.bit + static_cast<std::uint32_t>(k) * row.width;
            const std::uint32_t mask = row.width >= 32 ? 0xFFFFFFFFu : (1u << row.width) - 1;
            const bool near_end = first_bit / 8 + 8 > layout.size;
            steps_.push_back({first_bit, mask, row.width, static_cast<std::uint8_t>(element_size(field)), row.mode, near_end,
                              static_cast<std::uint32_t>(field.offset + static_cast<std::size_t>(element) * element_size(field))});
        }
    }
    for (const TextWindow<Field>& window : layout.texts) {
        const FieldInfo& field = info_of(window.field);
        const std::uint16_t clear_to = window.zero_fill ? (window.window_bytes ? window.window_bytes : window.max_bytes) : 0;
        texts_.push_back({window.byte, window.max_bytes, clear_to, window.encoding, field.kind == FieldKind::Text16,
                          field.count, static_cast<std::uint32_t>(field.offset)});
    }
}

void CompiledLayout::plan_decoding() {
    for (const Step& step : steps_) {
        if (step.mode == RowMode::WriteOnly) continue;
        const bool extends = !decode_runs_.empty() && decode_runs_.back().element_size == step.element_size &&
                             decode_runs_.back().near_end == step.near_end;
        if (extends) {
            ++decode_runs_.back().count;
        } else {
            decode_runs_.push_back({static_cast<std::uint32_t>(decode_steps_.size()), 1, step.element_size, step.near_end});
        }
        decode_steps_.push_back(step);
    }
}

CompiledLayout::CompiledLayout(const PlayerLayout& layout) {
    compile(layout);
    plan_decoding();
}
CompiledLayout::CompiledLayout(const TeamLayout& layout) {
    compile(layout);
    plan_decoding();
}

void CompiledLayout::decode(const std::uint8_t* record, void* entry) const {
    auto* base = static_cast<unsigned char*>(entry);
    // Steps run in layout order, so where two rows fill one member the later wins.
    for (const DecodeRun& run : decode_runs_) {
        const Step* steps = decode_steps_.data() + run.first;
        if (run.near_end) {
            for (std::uint32_t k = 0; k < run.count; ++k) {
                const Step& step = steps[k];
                const std::uint32_t value = read_field(record, step.first_bit / 8, static_cast<int>(step.first_bit % 8), step.width);
                store_member(base + step.offset, step.element_size, value);
            }
        } else if (run.element_size == 1) {
            decode_fast_run<std::uint8_t>(record, base, steps, run.count);
        } else if (run.element_size == 2) {
            decode_fast_run<std::uint16_t>(record, base, steps, run.count);
        } else {
            decode_fast_run<std::uint32_t>(record, base, steps, run.count);
        }
    }
    for (const Text& text : texts_) {
        const std::string_view bytes = stored_text(record + text.byte, text.max_bytes);
        unsigned char* member = base + text.offset;
        if (text.wide) {
            char16_t units[256];
            const std::size_t capacity = std::min<std::size_t>(text.capacity, std::size(units));
            if (text.encoding == TextEncoding::Utf8) {
                decode_utf8_into(bytes, units, capacity);
            } else {  // bytes read as Latin-1
                const std::size_t n = std::min(bytes.size(), capacity - 1);
                for (std::size_t i = 0; i < capacity; ++i) units[i] = i < n ? static_cast<unsigned char>(bytes[i]) : u'\0';
            }
            std::memcpy(member, units, capacity * sizeof(char16_t));
        } else {
            const std::size_t n = std::min<std::size_t>(bytes.size(), text.capacity - 1u);
            std::memset(member, 0, text.capacity);
            std::memcpy(member, bytes.data(), n);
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
    for (const Step& step : steps_) {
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

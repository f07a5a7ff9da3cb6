#include "edit_io/record_layout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "edit_io/bit_stream.h"
#include "model/text.h"

namespace fe {

namespace {

const FieldInfo& info_of(PlayerField field) { return player_field(field); }
const FieldInfo& info_of(TeamField field) { return team_field(field); }

template <typename Field>
int element_of(const LayoutRow<Field>& row, int k) {
    return row.order ? row.order[k] : row.index + k;
}

template <typename Field>
std::size_t element_bit(const LayoutRow<Field>& row, int k) {
    return static_cast<std::size_t>(row.byte) * 8 + row.bit + static_cast<std::size_t>(k) * row.width;
}

template <typename Field>
void decode_rows(std::span<const LayoutRow<Field>> rows, const std::uint8_t* record, void* entry) {
    for (const LayoutRow<Field>& row : rows) {
        if (row.mode == RowMode::WriteOnly) continue;
        const FieldInfo& field = info_of(row.field);
        for (int k = 0; k < row.count; ++k) {
            const std::size_t bit = element_bit(row, k);
            set_element(entry, field, element_of(row, k), read_field(record, bit / 8, static_cast<int>(bit % 8), row.width));
        }
    }
}

template <typename Field>
void encode_rows(std::span<const LayoutRow<Field>> rows, const void* entry, std::uint8_t* record) {
    for (const LayoutRow<Field>& row : rows) {
        if (row.mode == RowMode::ReadOnly) continue;
        const FieldInfo& field = info_of(row.field);
        for (int k = 0; k < row.count; ++k) {
            const std::size_t bit = element_bit(row, k);
            const int shift = static_cast<int>(bit % 8);
            std::uint32_t value = get_element(entry, field, element_of(row, k));
            if (row.mode == RowMode::OrOnWrite) value |= read_field(record, bit / 8, shift, row.width);
            write_field(record, bit / 8, shift, row.width, value);
        }
    }
}

// The stored text: bytes up to the first zero, never more than max_bytes - 1.
template <typename Field>
std::string_view stored_text(const TextWindow<Field>& window, const std::uint8_t* record) {
    const char* start = reinterpret_cast<const char*>(record + window.byte);
    const std::size_t limit = window.max_bytes > 0 ? window.max_bytes - 1u : 0u;
    std::size_t n = 0;
    while (n < limit && start[n] != '\0') ++n;
    return {start, n};
}

template <typename Field>
void decode_texts(std::span<const TextWindow<Field>> texts, const std::uint8_t* record, void* entry) {
    for (const TextWindow<Field>& window : texts) {
        const FieldInfo& field = info_of(window.field);
        const std::string_view bytes = stored_text(window, record);
        if (field.kind == FieldKind::Text16) {
            std::u16string text = window.encoding == TextEncoding::Utf8
                                      ? utf8_to_utf16(bytes)
                                      : std::u16string(bytes.begin(), bytes.end());
            // Bytes read as Latin-1 keep their values 0..255.
            if (window.encoding == TextEncoding::Bytes) {
                for (std::size_t i = 0; i < bytes.size(); ++i) text[i] = static_cast<unsigned char>(bytes[i]);
            }
            std::u16string buffer(field.count, u'\0');
            store_text16(buffer.data(), field.count, text);
            for (int i = 0; i < field.count; ++i) set_element(entry, field, i, buffer[static_cast<std::size_t>(i)]);
        } else {
            const std::size_t n = std::min<std::size_t>(bytes.size(), field.count - 1u);
            for (int i = 0; i < field.count; ++i) {
                const auto value = static_cast<std::size_t>(i) < n ? static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]) : 0u;
                set_element(entry, field, i, value);
            }
        }
    }
}

// The bytes a text field puts into its window, terminator excluded.
std::string encoded_text(const FieldInfo& field, const void* entry, TextEncoding encoding, std::size_t max_text_bytes) {
    const std::size_t length = text_length(entry, field);
    if (field.kind == FieldKind::Text16) {
        std::u16string text(length, u'\0');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(get_element(entry, field, static_cast<int>(i)));
        if (encoding == TextEncoding::Utf8) return utf8_prefix(text, max_text_bytes);
        std::string bytes;
        for (char16_t unit : text.substr(0, max_text_bytes)) bytes.push_back(static_cast<char>(unit < 0x100 ? unit : '?'));
        return bytes;
    }
    std::string bytes;
    for (std::size_t i = 0; i < std::min(length, max_text_bytes); ++i) {
        bytes.push_back(static_cast<char>(get_element(entry, field, static_cast<int>(i))));
    }
    return bytes;
}

template <typename Field>
void encode_texts(std::span<const TextWindow<Field>> texts, const void* entry, std::uint8_t* record) {
    for (const TextWindow<Field>& window : texts) {
        if (window.max_bytes == 0) continue;
        const std::string bytes = encoded_text(info_of(window.field), entry, window.encoding, window.max_bytes - 1u);
        std::uint8_t* start = record + window.byte;
        std::copy(bytes.begin(), bytes.end(), start);
        start[bytes.size()] = 0;
        if (window.zero_fill) {
            const std::size_t end = window.window_bytes ? window.window_bytes : window.max_bytes;
            std::fill(start + bytes.size(), start + end, std::uint8_t{0});
        }
    }
}

}  // namespace

void decode_record(const PlayerLayout& layout, const std::uint8_t* record, PlayerEntry& entry) {
    decode_rows(layout.rows, record, &entry);
    decode_texts(layout.texts, record, &entry);
}

void decode_record(const TeamLayout& layout, const std::uint8_t* record, TeamEntry& entry) {
    decode_rows(layout.rows, record, &entry);
    decode_texts(layout.texts, record, &entry);
}

void encode_record(const PlayerLayout& layout, const PlayerEntry& entry, std::uint8_t* record) {
    encode_rows(layout.rows, &entry, record);
    encode_texts(layout.texts, &entry, record);
}

void encode_record(const TeamLayout& layout, const TeamEntry& entry, std::uint8_t* record) {
    encode_rows(layout.rows, &entry, record);
    encode_texts(layout.texts, &entry, record);
}

}  // namespace fe

// Field registries: one row per record field, naming its member, element
// type, length, assignment group and whether equality compares it. Every walk
// over a record's fields (equality, copying, group assignment, codec rows,
// JSON, comparison) goes through these rows instead of naming members.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fe {

enum class FieldGroup : std::uint8_t { None, Gameplay, Aesthetic };

// How a field is stored in the record.
enum class FieldKind : std::uint8_t {
    U8, U16, U32, I32,  // integers, scalar or array
    Text16,             // NUL-terminated UTF-16 (char16_t[count])
    Text8,              // NUL-terminated 8-bit text (char[count])
};

// Bytes of one in-memory element (of an integer, or a text's code unit).
constexpr std::size_t element_bytes(FieldKind kind) {
    switch (kind) {
    case FieldKind::U8: case FieldKind::Text8: return 1;
    case FieldKind::U16: case FieldKind::Text16: return 2;
    case FieldKind::U32: case FieldKind::I32: return 4;
    }
    return 1;
}

struct FieldInfo {
    std::string_view name;
    FieldKind kind;
    std::size_t offset;      // of the member within the record
    std::uint16_t count;     // array length; 1 for scalars; text capacity in units
    bool is_array;
    FieldGroup group;
    bool compared;           // takes part in equals()

    bool is_text() const { return kind == FieldKind::Text16 || kind == FieldKind::Text8; }
    // Width of the in-memory integer in bits (for range checks by callers).
    constexpr int value_bits() const { return static_cast<int>(element_bytes(kind) * 8); }
    bool is_signed() const { return kind == FieldKind::I32; }
};

// Element `index` of an integer field, as stored (signed fields keep their
// two's-complement bits in the low 32 bits). Text fields yield their code
// units.
std::uint32_t get_element(const void* record, const FieldInfo& field, int index);
// Stores the low bits of `value` that fit the element type.
void set_element(void* record, const FieldInfo& field, int index, std::uint32_t value);

// Field-wise operations shared by every record type.
bool field_equal(const void* a, const void* b, const FieldInfo& field);
// The bytes of `field` that field_equal compares, in the host's order: the
// whole field, a text only up to its terminator.
std::span<const unsigned char> compared_bytes(const void* record, const FieldInfo& field);
void copy_field(void* target, const void* source, const FieldInfo& field);
bool records_equal(const void* a, const void* b, std::span<const FieldInfo> fields);

// Length of a NUL-terminated text field (stops at the capacity).
std::size_t text_length(const void* record, const FieldInfo& field);

const FieldInfo* find_field(std::span<const FieldInfo> fields, std::string_view name);

}  // namespace fe

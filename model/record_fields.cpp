/*
 * Reads, writes, compares and copies record members through untyped pointers, finding each one
 * from its row's offset and element width. The record must therefore be of the type the rows were
 * built for, and nothing here checks that, nor that an index is below count. Equality builds on
 * compared_bytes, which cuts texts at their terminator, while copying moves the whole field.
 */
#include "model/record_fields.h"

#include <cstring>

namespace fe {

namespace {

const unsigned char* element_ptr(const void* record, const FieldInfo& field, int index) {
    return static_cast<const unsigned char*>(record) + field.offset +
           static_cast<std::size_t>(index) * element_bytes(field.kind);
}

unsigned char* element_ptr(void* record, const FieldInfo& field, int index) {
    return static_cast<unsigned char*>(record) + field.offset +
           static_cast<std::size_t>(index) * element_bytes(field.kind);
}

}  // namespace

// Members are read through memcpy of their own in-memory type: this is the
// host's representation of our own record, never a file format.
std::uint32_t get_element(const void* record, const FieldInfo& field, int index) {
    const unsigned char* p = element_ptr(record, field, index);
    // Only the width matters here: an I32 holding -1 comes back as 0xFFFFFFFF, and the caller must
    // restore the sign.
    switch (element_bytes(field.kind)) {
    case 1: { std::uint8_t v; std::memcpy(&v, p, 1); return v; }
    case 2: { std::uint16_t v; std::memcpy(&v, p, 2); return v; }
    default: { std::uint32_t v; std::memcpy(&v, p, 4); return v; }
    }
}

void set_element(void* record, const FieldInfo& field, int index, std::uint32_t value) {
    unsigned char* p = element_ptr(record, field, index);
    switch (element_bytes(field.kind)) {
    // The cast drops the high bits without notice: 300 is stored as 44. Callers check the range
    // first if that matters.
    case 1: { auto v = static_cast<std::uint8_t>(value); std::memcpy(p, &v, 1); break; }
    case 2: { auto v = static_cast<std::uint16_t>(value); std::memcpy(p, &v, 2); break; }
    default: std::memcpy(p, &value, 4); break;
    }
}

// A text that fills its capacity has no terminator and yields count, so the scan never leaves the
// field.
std::size_t text_length(const void* record, const FieldInfo& field) {
    std::size_t n = 0;
    while (n < field.count && get_element(record, field, static_cast<int>(n)) != 0) ++n;
    return n;
}

std::span<const unsigned char> compared_bytes(const void* record, const FieldInfo& field) {
    const std::size_t count = field.is_text() ? text_length(record, field) : field.count;
    return {element_ptr(record, field, 0), count * element_bytes(field.kind)};
}

bool field_equal(const void* a, const void* b, const FieldInfo& field) {
    const std::span<const unsigned char> bytes_a = compared_bytes(a, field);
    const std::span<const unsigned char> bytes_b = compared_bytes(b, field);
    // Sizes are compared first because memcmp reads the same number of bytes from both sides; this
    // also tells "Ad" from "Ada".
    return bytes_a.size() == bytes_b.size() && std::memcmp(bytes_a.data(), bytes_b.data(), bytes_a.size()) == 0;
}

void copy_field(void* target, const void* source, const FieldInfo& field) {
    // Units after a text's terminator are copied too. memcpy forbids overlap, so target and source
    // must be different records.
    std::memcpy(element_ptr(target, field, 0), element_ptr(source, field, 0),
                field.count * element_bytes(field.kind));
}

bool records_equal(const void* a, const void* b, std::span<const FieldInfo> fields) {
    for (const FieldInfo& field : fields) {
        if (field.compared && !field_equal(a, b, field)) return false;
    }
    return true;
}

// The result points into fields and lives only as long as those rows; an unknown name gives null.
const FieldInfo* find_field(std::span<const FieldInfo> fields, std::string_view name) {
    for (const FieldInfo& field : fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace fe

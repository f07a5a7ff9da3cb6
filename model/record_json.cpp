/*
 * Converts whole records, or single fields, between memory and JSON, driven by the FieldInfo rows
 * of the registries instead of code for each member. Writing goes from field_to_json through the
 * element and text helpers; reading goes through field_from_json, which checks a value completely
 * before the first set_element, so a refused value leaves the record as it was. The record pointer
 * is untyped, so the caller must pair it with a field from that record type's own registry.
 */
#include "model/record_json.h"

#include <cstdint>
#include <limits>

#include "model/text.h"

namespace fe {

namespace {

// The raw 32 bits are reinterpreted for signed fields: 0xFFFFFFFF becomes -1 in the JSON, while an
// unsigned field gives 4294967295.
nlohmann::ordered_json element_json(const void* record, const FieldInfo& field, int index) {
    const std::uint32_t raw = get_element(record, field, index);
    if (field.is_signed()) return static_cast<std::int32_t>(raw);
    return raw;
}

std::u16string text_units(const void* record, const FieldInfo& field) {
    std::u16string text(text_length(record, field), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(get_element(record, field, static_cast<int>(i)));
    return text;
}

// Only an integer JSON number that the field's type holds exactly is taken.
// Numbers above INT64_MAX arrive as unsigned and are compared as such, never
// through a signed value that would wrap them.
bool integer_in_range(const FieldInfo& field, const nlohmann::json& value, std::uint32_t* out) {
    // The limits are held in 64 bits so that one comparison serves both kinds of field. An 8-bit
    // unsigned field gets 0 to 255; with 32 bits the shift still fits and gives 4294967295.
    const std::int64_t min = field.is_signed() ? std::numeric_limits<std::int32_t>::min() : 0;
    const std::int64_t max =
        field.is_signed() ? std::numeric_limits<std::int32_t>::max() : (std::int64_t{1} << field.value_bits()) - 1;
    std::int64_t v = 0;
    // The library's is_number_integer() is also true for unsigned numbers, so this test has to
    // come first.
    if (value.is_number_unsigned()) {
        const std::uint64_t u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) return false;
        v = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        v = value.get<std::int64_t>();
    } else {
        // Floating-point numbers end here too, even whole ones such as 3.0.
        return false;
    }
    if (v < min || v > max) return false;
    *out = static_cast<std::uint32_t>(v);
    return true;
}

bool text_from_json(void* record, const FieldInfo& field, const nlohmann::json& value, std::string* error) {
    if (!value.is_string()) {
        *error = "expects a string";
        return false;
    }
    std::u16string text = utf8_to_utf16(value.get<std::string>());
    // A stored text ends at its first NUL: "a\u0000b" would silently become "a".
    if (text.find(u'\0') != std::u16string::npos) {
        *error = "cannot hold a NUL character";
        return false;
    }
    // One element is kept for the terminator: a count of 16 takes 15 UTF-16 units, and a character
    // above U+FFFF uses two of them.
    if (text.size() + 1 > field.count) {
        *error = "holds at most " + std::to_string(field.count - 1) + " characters";
        return false;
    }
    if (field.kind == FieldKind::Text8 && !fits_8bit(text)) {
        *error = "holds only Latin-1 characters";
        return false;
    }
    // Every element is written, so nothing of a longer earlier text stays behind the new one.
    for (int i = 0; i < field.count; ++i) {
        set_element(record, field, i, static_cast<std::size_t>(i) < text.size() ? text[static_cast<std::size_t>(i)] : 0u);
    }
    return true;
}

}  // namespace

nlohmann::ordered_json field_to_json(const void* record, const FieldInfo& field) {
    if (field.is_text()) return utf16_to_utf8(text_units(record, field));  // Latin-1 bytes are their own code points
    // The flag decides, not the count: an array field of one element is still written as a JSON
    // array.
    if (!field.is_array) return element_json(record, field, 0);
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (int i = 0; i < field.count; ++i) array.push_back(element_json(record, field, i));
    return array;
}

nlohmann::ordered_json player_to_json(const PlayerEntry& player) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order, which is what carries the registry's order into the
    // output; plain json would sort the names.
    for (const FieldInfo& field : player_fields()) object[std::string(field.name)] = field_to_json(&player, field);
    return object;
}

void append_json_at_depth(std::string& out, const nlohmann::ordered_json& value, int depth) {
    const std::string text = value.dump(1);
    const std::string indent(static_cast<std::size_t>(depth), ' ');
    out.reserve(out.size() + text.size() + text.size() / 8 * static_cast<std::size_t>(depth));
    // dump() escapes line breaks inside strings, so each raw newline here is layout. At depth 2, a
    // line indented by one space ends up with three, and the closing brace with two.
    for (const char c : text) {
        out += c;
        if (c == '\n') out += indent;
    }
}

nlohmann::ordered_json team_to_json(const TeamEntry& team) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const FieldInfo& field : team_fields()) object[std::string(field.name)] = field_to_json(&team, field);
    return object;
}

bool field_from_json(void* record, const FieldInfo& field, const nlohmann::json& value, std::string* error) {
    if (field.is_text()) return text_from_json(record, field, value, error);
    const std::string range = field.is_signed() ? "a 32-bit signed integer"
                                                : "an integer from 0 to " + std::to_string((std::uint64_t{1} << field.value_bits()) - 1);
    if (!field.is_array) {
        std::uint32_t v = 0;
        if (!integer_in_range(field, value, &v)) {
            *error = "expects " + range;
            return false;
        }
        set_element(record, field, 0, v);
        return true;
    }
    if (!value.is_array() || value.size() != field.count) {
        *error = "expects an array of " + std::to_string(field.count) + " values";
        return false;
    }
    // Elements are collected first and stored only once all have passed, so a bad last element
    // cannot leave the array half changed.
    std::uint32_t values[64];
    if (field.count > 64) return false;
    for (int i = 0; i < field.count; ++i) {
        if (!integer_in_range(field, value[static_cast<std::size_t>(i)], &values[i])) {
            *error = "expects array elements of " + range;
            return false;
        }
    }
    for (int i = 0; i < field.count; ++i) set_element(record, field, i, values[i]);
    return true;
}

}  // namespace fe

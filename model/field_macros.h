// The registry rows a walk of a fields .def list makes (model/field_walk.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/record_fields.h"

namespace fe::detail {

// Maps a member's declared integer type to its kind at compile time. Only the scalar and array
// rows use it; text rows name their kind directly.
template <typename T>
constexpr FieldKind kind_of() {
    if constexpr (std::is_same_v<T, std::uint8_t>) return FieldKind::U8;
    else if constexpr (std::is_same_v<T, std::uint16_t>) return FieldKind::U16;
    else if constexpr (std::is_same_v<T, std::uint32_t>) return FieldKind::U32;
    else {
        // Depends on T, so it fires only when a list uses another type: a 64-bit field stops the
        // build instead of being registered as I32.
        static_assert(std::is_same_v<T, std::int32_t>);
        return FieldKind::I32;
    }
}

}  // namespace fe::detail

// Registry rows for record type R.
#define FE_REGISTRY_ROW_SCALAR(R, n, T, g, c) \
    ::fe::FieldInfo{#n, ::fe::detail::kind_of<T>(), offsetof(R, n), 1, false, ::fe::FieldGroup::g, c},
// is_array is true even for a length of 1, where count alone could not tell the field from a
// scalar.
#define FE_REGISTRY_ROW_ARRAY(R, n, T, len, g, c) \
    ::fe::FieldInfo{#n, ::fe::detail::kind_of<T>(), offsetof(R, n), len, true, ::fe::FieldGroup::g, c},
#define FE_REGISTRY_ROW_TEXT16(R, n, len, g, c) \
    ::fe::FieldInfo{#n, ::fe::FieldKind::Text16, offsetof(R, n), len, true, ::fe::FieldGroup::g, c},
#define FE_REGISTRY_ROW_TEXT8(R, n, len, g, c) \
    ::fe::FieldInfo{#n, ::fe::FieldKind::Text8, offsetof(R, n), len, true, ::fe::FieldGroup::g, c},

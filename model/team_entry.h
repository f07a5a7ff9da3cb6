// TeamEntry: one team of the loaded EDIT file: identity, names, colours,
// squad list with shirt numbers, captain slot and the PES16 tactics settings.
#pragma once

#include <cstdint>
#include <span>

#include "model/record_fields.h"

namespace fe {

inline constexpr int kSquadSlots = 40;

enum class TeamField : std::uint8_t {
#define FE_SCALAR(n, T, g, c) n,
#define FE_ARRAY(n, T, len, g, c) n,
#define FE_TEXT16(n, len, g, c) n,
#define FE_TEXT8(n, len, g, c) n,
#include "model/team_fields.def"
#undef FE_SCALAR
#undef FE_ARRAY
#undef FE_TEXT16
#undef FE_TEXT8
    field_count
};

struct TeamEntry {
#define FE_SCALAR(n, T, g, c) T n = 0;
#define FE_ARRAY(n, T, len, g, c) T n[len] = {};
#define FE_TEXT16(n, len, g, c) char16_t n[len] = {};
#define FE_TEXT8(n, len, g, c) char n[len] = {};
#include "model/team_fields.def"
#undef FE_SCALAR
#undef FE_ARRAY
#undef FE_TEXT16
#undef FE_TEXT8

    // Initial values: everything zero, except shown = 1.
    TeamEntry() : shown(1) {}

    // IDs, names (up to their terminators), squad, shirt numbers, captain slot
    // and colours agree; flags, squad_size, bookkeeping and the PES16
    // tactics settings do not take part.
    bool equals(const TeamEntry& other) const;
};

std::span<const FieldInfo> team_fields();
const FieldInfo& team_field(TeamField field);

}  // namespace fe

// TeamEntry: one team of the loaded EDIT file: identity, names, colours,
// squad list with shirt numbers, captain slot and the PES16 tactics settings.
#pragma once

#include <cstdint>
#include <span>

#include "model/record_fields.h"

namespace fe {

inline constexpr int kSquadSlots = 40;

enum class TeamField : std::uint8_t {
#define FE_WALK_ENUMERATORS
#include "model/field_walk.h"
#include "model/team_fields.def"
    field_count
};

struct TeamEntry {
#define FE_WALK_MEMBERS
#include "model/field_walk.h"
#include "model/team_fields.def"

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

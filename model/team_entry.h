// TeamEntry: one team of the loaded EDIT file: identity, names, colours,
// squad list with shirt numbers, captain slot and the PES16 tactics settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/field_macros.h"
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

// The registry of TeamEntry's fields, one row per field in enumerator order;
// constant, so that code generated from a layout table can name members by
// their field. offsetof on a standard-layout record with a constructor is
// supported by every compiler we build with; the warning is about the
// general case.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline constexpr std::array kTeamFields = {
#define FE_WALK_ROWS_OF TeamEntry
#include "model/field_walk.h"
#include "model/team_fields.def"
};
#pragma GCC diagnostic pop

static_assert(kTeamFields.size() == static_cast<std::size_t>(TeamField::field_count));

constexpr std::span<const FieldInfo> team_fields() { return kTeamFields; }
constexpr const FieldInfo& team_field(TeamField field) { return kTeamFields[static_cast<std::size_t>(field)]; }

}  // namespace fe

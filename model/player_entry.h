// PlayerEntry: one player of the loaded EDIT file, one layout for every
// generation. Each codec fills the fields its file holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/field_macros.h"
#include "model/record_fields.h"

namespace fe {

// One enumerator per field, in declaration order (codec rows name fields by it).
enum class PlayerField : std::uint8_t {
#define FE_WALK_ENUMERATORS
#include "model/field_walk.h"
#include "model/player_fields.def"
    field_count
};

struct PlayerEntry {
#define FE_WALK_MEMBERS
#include "model/field_walk.h"
#include "model/player_fields.def"

    // Initial values: everything zero, except shown = 1 and team_index = -1.
    PlayerEntry() : shown(1), team_index(-1) {}

    // Every compared field agrees (texts up to their terminator); the
    // spare and copy flags and the bookkeeping fields do not take part.
    bool equals(const PlayerEntry& other) const;
    // Overwrites every data field of `target`; its player_id and bookkeeping
    // fields stay, and its `modified` is left to the caller.
    PlayerEntry& copy_data_to(PlayerEntry& target) const;
    // Copies the chosen groups from `source`, then marks this record modified
    // (also when neither group is chosen).
    void assign_groups(const PlayerEntry& source, bool gameplay, bool aesthetic);
};

// The registry of PlayerEntry's fields, one row per field in enumerator order;
// constant, so that code generated from a layout table can name members by
// their field. offsetof on a standard-layout record with a constructor is
// supported by every compiler we build with; the warning is about the
// general case.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
inline constexpr std::array kPlayerFields = {
#define FE_WALK_ROWS_OF PlayerEntry
#include "model/field_walk.h"
#include "model/player_fields.def"
};
#pragma GCC diagnostic pop

static_assert(kPlayerFields.size() == static_cast<std::size_t>(PlayerField::field_count));

constexpr std::span<const FieldInfo> player_fields() { return kPlayerFields; }
constexpr const FieldInfo& player_field(PlayerField field) { return kPlayerFields[static_cast<std::size_t>(field)]; }

}  // namespace fe

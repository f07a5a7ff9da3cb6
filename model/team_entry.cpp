#include "model/team_entry.h"

#include <array>
#include <cstddef>

#include "model/field_macros.h"

namespace fe {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const std::array kTeamFields = {
#define FE_WALK_ROWS_OF TeamEntry
#include "model/field_walk.h"
#include "model/team_fields.def"
};
#pragma GCC diagnostic pop

static_assert(kTeamFields.size() == static_cast<std::size_t>(TeamField::field_count));

}  // namespace

std::span<const FieldInfo> team_fields() { return kTeamFields; }

const FieldInfo& team_field(TeamField field) { return kTeamFields[static_cast<std::size_t>(field)]; }

bool TeamEntry::equals(const TeamEntry& other) const { return records_equal(this, &other, kTeamFields); }

}  // namespace fe

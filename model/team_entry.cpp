#include "model/team_entry.h"

#include <array>
#include <cstddef>

#include "model/field_macros.h"

namespace fe {

namespace {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const std::array kTeamFields = {
#define FE_SCALAR(n, T, g, c) FE_REGISTRY_ROW_SCALAR(TeamEntry, n, T, g, c)
#define FE_ARRAY(n, T, len, g, c) FE_REGISTRY_ROW_ARRAY(TeamEntry, n, T, len, g, c)
#define FE_TEXT16(n, len, g, c) FE_REGISTRY_ROW_TEXT16(TeamEntry, n, len, g, c)
#define FE_TEXT8(n, len, g, c) FE_REGISTRY_ROW_TEXT8(TeamEntry, n, len, g, c)
#include "model/team_fields.def"
#undef FE_SCALAR
#undef FE_ARRAY
#undef FE_TEXT16
#undef FE_TEXT8
};
#pragma GCC diagnostic pop

static_assert(kTeamFields.size() == static_cast<std::size_t>(TeamField::field_count));

}  // namespace

std::span<const FieldInfo> team_fields() { return kTeamFields; }

const FieldInfo& team_field(TeamField field) { return kTeamFields[static_cast<std::size_t>(field)]; }

bool TeamEntry::equals(const TeamEntry& other) const { return records_equal(this, &other, kTeamFields); }

}  // namespace fe

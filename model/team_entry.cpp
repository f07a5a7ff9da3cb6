/*
 * Compares two teams field by field, as the kTeamFields registry directs.
 */
#include "model/team_entry.h"

namespace fe {

bool TeamEntry::equals(const TeamEntry& other) const { return records_equal(this, &other, kTeamFields); }

}  // namespace fe

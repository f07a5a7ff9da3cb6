/*
 * Compares and copies player records by walking kPlayerFields, so a field added to the list takes
 * part according to its row, with no edit here.
 */
#include "model/player_entry.h"

namespace fe {

bool PlayerEntry::equals(const PlayerEntry& other) const { return records_equal(this, &other, kPlayerFields); }

PlayerEntry& PlayerEntry::copy_data_to(PlayerEntry& target) const {
    for (const FieldInfo& field : kPlayerFields) {
        // Group None marks what must remain the target's own, so a new identity field needs that
        // group.
        if (field.group != FieldGroup::None) copy_field(&target, this, field);
    }
    return target;
}

void PlayerEntry::assign_groups(const PlayerEntry& source, bool gameplay, bool aesthetic) {
    for (const FieldInfo& field : kPlayerFields) {
        const bool chosen = (field.group == FieldGroup::Gameplay && gameplay) ||
                            (field.group == FieldGroup::Aesthetic && aesthetic);
        if (chosen) copy_field(this, &source, field);
    }
    modified = 1;
}

}  // namespace fe

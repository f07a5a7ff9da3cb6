#include "model/player_entry.h"

#include <array>
#include <cstddef>

#include "model/field_macros.h"

namespace fe {

namespace {

// offsetof on a standard-layout record with a constructor is supported by
// every compiler we build with; the warning is about the general case.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
const std::array kPlayerFields = {
#define FE_WALK_ROWS_OF PlayerEntry
#include "model/field_walk.h"
#include "model/player_fields.def"
};
#pragma GCC diagnostic pop

static_assert(kPlayerFields.size() == static_cast<std::size_t>(PlayerField::field_count));

}  // namespace

std::span<const FieldInfo> player_fields() { return kPlayerFields; }

const FieldInfo& player_field(PlayerField field) { return kPlayerFields[static_cast<std::size_t>(field)]; }

bool PlayerEntry::equals(const PlayerEntry& other) const { return records_equal(this, &other, kPlayerFields); }

PlayerEntry& PlayerEntry::copy_data_to(PlayerEntry& target) const {
    for (const FieldInfo& field : kPlayerFields) {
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

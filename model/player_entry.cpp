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
#define FE_SCALAR(n, T, g, c) FE_REGISTRY_ROW_SCALAR(PlayerEntry, n, T, g, c)
#define FE_ARRAY(n, T, len, g, c) FE_REGISTRY_ROW_ARRAY(PlayerEntry, n, T, len, g, c)
#define FE_TEXT16(n, len, g, c) FE_REGISTRY_ROW_TEXT16(PlayerEntry, n, len, g, c)
#define FE_TEXT8(n, len, g, c) FE_REGISTRY_ROW_TEXT8(PlayerEntry, n, len, g, c)
#include "model/player_fields.def"
#undef FE_SCALAR
#undef FE_ARRAY
#undef FE_TEXT16
#undef FE_TEXT8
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

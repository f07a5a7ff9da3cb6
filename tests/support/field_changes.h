// A player with one field changed, for every field of the registry, and the
// fields that equality leaves out (the flags and the bookkeeping): what the
// tests of equals() and of the check's digest walk alike.
#pragma once

#include <set>
#include <string_view>

#include "model/player_entry.h"
#include "model/record_fields.h"

namespace fe::fixtures {

inline const std::set<std::string_view>& player_fields_not_compared() {
    static const std::set<std::string_view> names = {
        "spare_flag",  "copy_flag_1", "copy_flag_2", "copy_flag_3", "copy_flag_4", "copy_flag_5",
        "copy_flag_6", "copy_flag_7", "modified",    "shown",       "team_index",  "squad_slot"};
    return names;
}

// Calls check(field, changed) with a copy of base whose one field differs.
template <typename Check>
void for_each_field_changed(const PlayerEntry& base, Check&& check) {
    for (const FieldInfo& field : player_fields()) {
        PlayerEntry changed = base;
        if (field.is_text()) {
            set_element(&changed, field, 0, 'Z');
        } else {  // the last element, so that the whole array counts
            const int last = field.count - 1;
            set_element(&changed, field, last, get_element(&base, field, last) + 1);
        }
        check(field, changed);
    }
}

}  // namespace fe::fixtures

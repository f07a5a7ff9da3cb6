// Records as JSON, field by field from the registries: every field under its
// name, in declaration order. Player and team names are UTF-8 strings; the
// 8-bit texts (shirt name, abbreviation) are strings of their bytes read as
// Latin-1.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "model/player_entry.h"
#include "model/team_entry.h"

namespace fe {

nlohmann::ordered_json field_to_json(const void* record, const FieldInfo& field);
nlohmann::ordered_json player_to_json(const PlayerEntry& player);
nlohmann::ordered_json team_to_json(const TeamEntry& team);

// Appends `value` to `out` laid out exactly as nlohmann's dump(1) lays it out
// where it sits `depth` levels deep in a document: its lines after the first
// indented by `depth` more spaces. A large document can so be written piece by
// piece, one record at a time, with the bytes of one dump(1) of the whole.
void append_json_at_depth(std::string& out, const nlohmann::ordered_json& value, int depth);

// Stores `value` into the field, checked against the field's in-memory type.
// Returns false with a reason when the value has the wrong JSON type, is out
// of range, or is text that does not fit.
bool field_from_json(void* record, const FieldInfo& field, const nlohmann::json& value, std::string* error);

}  // namespace fe

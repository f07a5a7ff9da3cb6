// Edits of several players at once: the template buttons, "Set Stats", the
// Set all and Bump tools and "Set field for selected..." on a selection of
// list rows, and fedit apply's "where". Each edit changes a copy of a record
// exactly as the form and its commit would for that one player; a record
// whose copy differs is written through player_for_edit (so an open session
// step gathers it) and marked as every editing path marks an edit.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "model/editor_state.h"
#include "tools/player_templates.h"

namespace fe {

// Values for some of a player's fields: `values` holds them, `fields` names which.
struct PlayerFieldValues {
    PlayerEntry values;
    std::vector<PlayerField> fields;
};

// The players among `candidates` whose named fields all equal those of
// `filter`, in the candidates' order (texts compare up to their terminator).
std::vector<int> players_matching(const EditorState& state, std::span<const int> candidates,
                                  const PlayerFieldValues& filter);

// A change of one player's record, for the state's generation.
using PlayerEdit = std::function<void(PlayerEntry& player, int generation)>;

// The named fields get their values.
PlayerEdit set_fields_edit(PlayerFieldValues values);
// What the template button and a commit give the player: abilities, height,
// form, injury resistance, weak foot, Malicia on, Long Throw off, the name's
// medal prefix (cut to the characters the generation's name keeps).
PlayerEdit template_edit(PlayerTemplate which);
// Every ability the generation's form reads gets `value` (Set Stats, Set all).
PlayerEdit set_abilities_edit(int value);
// Every such ability moves by `change`, kept within 40..99 (Bump).
PlayerEdit bump_abilities_edit(int change);

// What Toggle FPC settings gives the shown player's form: switched on, every
// setting of the generation; switched off, every removal (the boots and
// gloves IDs only where they hold the FPC ID).
PlayerEdit fpc_form_edit(bool on);

// Applies `edit` to each of `players` (indices; each once, in order) and
// returns how many records changed.
int edit_players(EditorState& state, std::span<const int> players, const PlayerEdit& edit);
// How many of `players` the edit would change; changes nothing.
int players_changed_by(const EditorState& state, std::span<const int> players, const PlayerEdit& edit);

// A field "Set field for selected..." offers: the form's caption, the
// record field and what the form shows of it (stored value + shown_offset).
struct SettableField {
    std::u16string_view label;
    PlayerField field;
    int shown_offset;
};
// The numeric player fields of the form, in the form's order.
std::span<const SettableField> settable_fields();

}  // namespace fe

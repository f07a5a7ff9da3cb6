// Record-level operations of the stat tools and the team bulk operations.
// Each changes records directly and marks the ones it changes `modified`;
// what the shown player's form gets is left to the GUI.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/editor_state.h"
#include "model/generation.h"

namespace fe {

// The flags an edit carries, set on `edited` (the changed copy of `stored`)
// by every editing path: the editor's form commit and fedit's patches.
// Players: `modified`, and `edited_flag` when the name changed. Teams:
// `modified`, `team_flag` when the name or the abbreviation changed,
// `stadium_flag` when the stadium ID changed.
void mark_player_edit(PlayerEntry& edited, const PlayerEntry& stored);
void mark_team_edit(TeamEntry& edited, const TeamEntry& stored);

// Copies the gameplay group of player `from_id` onto player `to_id` (first
// record of each ID) and marks the target modified. False when an ID names
// no player; then nothing changes.
bool copy_gameplay(EditorState& state, std::uint32_t from_id, std::uint32_t to_id);
// Exchanges the gameplay groups of two players and marks both modified.
bool swap_gameplay(EditorState& state, std::uint32_t id_a, std::uint32_t id_b);

enum class BootChoice { Unchanged, Incremental };
enum class GloveChoice { Unchanged, LikeBoots, SameId };

struct BootGloveRequest {
    std::uint32_t team_number = 0;  // t: the players are t x 100 + 1 .. t x 100 + 23
    BootChoice boots = BootChoice::Unchanged;
    std::uint32_t boots_base = 0;   // player t x 100 + n gets base + n - 1
    GloveChoice gloves = GloveChoice::Unchanged;
    std::uint32_t gloves_id = 0;
};

// Returns the indices of the players found (in n order).
std::vector<int> set_boot_glove_ids(EditorState& state, const BootGloveRequest& request);

// The team-mate halves of the team operations: every record of team
// `team_index`'s squad except `shown_player_id` (0 = everyone). Each returns
// how many records changed.
int clear_visual_flags(EditorState& state, int team_index, std::uint32_t shown_player_id);
int set_edited_flag(EditorState& state, int team_index, std::uint32_t shown_player_id);
int set_fpc_invisibility(EditorState& state, int team_index, std::uint32_t shown_player_id);
int remove_fpc_invisibility(EditorState& state, int team_index, std::uint32_t shown_player_id);

// FPC boots and gloves IDs of a generation; 0 where it does not use them.
std::uint32_t fpc_boots_id(int generation);
std::uint32_t fpc_gloves_id(int generation);

// The FPC settings, one table for the team-mates' records and the shown
// player's form (the GUI maps each field to its control).
// Whether a setting for `generations` applies to `generation`.
bool fpc_applies(GenerationSet generations, int generation);

// A value the settings write: fixed, the generation's FPC boots or gloves
// ID, or the sleeves rule.
enum class FpcValue : std::uint8_t { Fixed, Boots, Gloves, Sleeves };
// Switching on: `field` gets the value. Some settings are the shown player's only.
struct FpcSetting {
    PlayerField field;
    FpcValue value;
    std::uint32_t fixed;
    GenerationSet generations;
    bool team_mates = true;
};
// Switching off: a team-mate's `field` holding the value `from` becomes
// `to`. The shown player's form gets `to` outright, except the ID edits,
// which go back only when they show the FPC ID.
struct FpcRemoval {
    PlayerField field;
    FpcValue from;
    std::uint32_t fixed_from;
    std::uint32_t to;
    GenerationSet generations;
};
std::span<const FpcSetting> fpc_settings();
std::span<const FpcRemoval> fpc_removals();
// Short socks, which the settings switch on: a form showing them counts as FPC on.
inline constexpr std::uint32_t kSocksShort = 2;
// In PES16 and PES17 a team-mate goalkeeper gets short sleeves, while the
// shown player gets short sleeves when outfield.
std::uint32_t fpc_value(FpcValue value, std::uint32_t fixed, int generation, int reg_pos, bool shown_player);

// Repairs model IDs and clears the visual-settings flags of every player.
int fix_database(EditorState& state);

inline constexpr int kTrimmedSquadSize = 23;
// Empties the slots from 23 on up to the first empty slot; keeps shirt
// numbers, captain and squad_size. Rebuilds the squad look-ups and the
// team links of the players it removed. True when a slot changed.
bool trim_squad(EditorState& state, int team_index);

// Makes player `player_index` its team's captain: the team's captain_slot
// becomes the player's squad slot and the team is marked modified. False
// when the player is in no squad or is captain already; then nothing changes.
bool set_captain(EditorState& state, int player_index);

// Moving a player up or down the squad list exchanges the two records'
// data: every gameplay and aesthetic field changes places except the model
// ID, which stays with its record as the player ID does. Only two players
// of one team (or two of no team) exchange.
bool can_exchange_players(const EditorState& state, int a, int b);
// Exchanges and marks both records modified; false (and nothing changes)
// when can_exchange_players is false.
bool exchange_players(EditorState& state, int a, int b);

}  // namespace fe

// Shared checks for the record codec tests. Every expected bit comes from a
// table of positions written out in the test itself, never from the codec's
// own tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "edit_io/edit_file.h"
#include "edit_io/generation_codec.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"

namespace fe::codec_test {

using Bytes = std::vector<std::uint8_t>;

// One field element of a record: its name for messages, how to set it in an
// entry, and where the file keeps it (width bits upward from byte.bit).
template <typename Entry>
struct Position {
    std::string name;
    std::function<void(Entry&, std::uint32_t)> set;
    int byte, bit, width;

    std::size_t first_bit() const { return static_cast<std::size_t>(byte) * 8 + static_cast<std::size_t>(bit); }
    bool holds(std::size_t b) const { return b >= first_bit() && b < first_bit() + static_cast<std::size_t>(width); }
};

template <typename Entry>
using Positions = std::vector<Position<Entry>>;

// Byte ranges a text write may change: the text, its terminator and any fill.
struct ByteRange {
    int first, count;
};

// `count` array elements of `width` bits one after the other from byte.bit;
// element k of the run is array element first + k.
template <typename Entry>
void add_run(Positions<Entry>& table, const std::string& name, std::function<void(Entry&, int, std::uint32_t)> set,
             int first, int count, int byte, int bit, int width) {
    for (int k = 0; k < count; ++k) {
        const int at = byte * 8 + bit + k * width;
        const int element = first + k;
        table.push_back({name + "[" + std::to_string(element) + "]",
                         [set, element](Entry& e, std::uint32_t v) { set(e, element, v); }, at / 8, at % 8, width});
    }
}

// One-bit flags from byte.bit upward; flag k holds array element order[k].
template <typename Entry>
void add_ordered_flags(Positions<Entry>& table, const std::string& name,
                       std::function<void(Entry&, int, std::uint32_t)> set, const std::vector<int>& order, int byte,
                       int bit) {
    for (std::size_t k = 0; k < order.size(); ++k) add_run(table, name, set, order[k], 1, byte, bit + static_cast<int>(k), 1);
}

#define FE_FIELD(Entry, f) \
    #f, [](Entry& e, std::uint32_t v) { e.f = static_cast<std::remove_reference_t<decltype(e.f)>>(v); }
#define FE_ELEMENT(Entry, f, i) \
    #f "[" #i "]", [](Entry& e, std::uint32_t v) { e.f[i] = static_cast<std::remove_reference_t<decltype(e.f[0])>>(v); }
#define FE_ELEMENTS(Entry, f) \
    #f, [](Entry& e, int i, std::uint32_t v) { e.f[i] = static_cast<std::remove_reference_t<decltype(e.f[0])>>(v); }

// The appearance block every generation lays out alike, from byte `at`: of
// PES16's appearance record (4), of the player record in PES17 to PES19 (120)
// and in PES20/21 (244). The edited flags, boots, gloves (`gloves_bits` wide)
// and model IDs, the physique, the extras and the eye colour; skin colour
// (at + 41) is left to each generation's own table.
inline void add_appearance_positions(Positions<PlayerEntry>& t, int at, int gloves_bits) {
    const Positions<PlayerEntry> block = {
        {FE_FIELD(PlayerEntry, edited_face), at, 0, 1}, {FE_FIELD(PlayerEntry, edited_hairstyle), at, 1, 1},
        {FE_FIELD(PlayerEntry, edited_physique), at, 2, 1}, {FE_FIELD(PlayerEntry, edited_strip_style), at, 3, 1},
        {FE_FIELD(PlayerEntry, boots_id), at, 4, 14}, {FE_FIELD(PlayerEntry, gloves_id), at + 2, 2, gloves_bits},
        {FE_FIELD(PlayerEntry, model_id), at + 4, 0, 32},
        {FE_FIELD(PlayerEntry, appearance_extra_1), at + 15, 0, 3}, {FE_FIELD(PlayerEntry, appearance_extra_2), at + 15, 3, 3},
        {FE_FIELD(PlayerEntry, wrist_taping), at + 15, 6, 2}, {FE_FIELD(PlayerEntry, accessory_color), at + 16, 0, 3},
        {FE_FIELD(PlayerEntry, glasses_style), at + 16, 3, 3}, {FE_FIELD(PlayerEntry, sleeves), at + 16, 6, 2},
        {FE_FIELD(PlayerEntry, inners), at + 17, 0, 2}, {FE_FIELD(PlayerEntry, sock_length), at + 17, 2, 2},
        {FE_FIELD(PlayerEntry, undershorts), at + 17, 4, 2}, {FE_FIELD(PlayerEntry, shirttail), at + 17, 6, 1},
        {FE_FIELD(PlayerEntry, ankle_taping), at + 17, 7, 1}, {FE_FIELD(PlayerEntry, gloves), at + 18, 0, 1},
        {FE_FIELD(PlayerEntry, appearance_extra_3), at + 18, 1, 3}, {FE_FIELD(PlayerEntry, eye_color), at + 60, 0, 4},
    };
    t.insert(t.end(), block.begin(), block.end());
    add_run<PlayerEntry>(t, FE_ELEMENTS(PlayerEntry, physique), 0, 14, at + 8, 0, 4);
}

// Bytes 0 to 28 of the player record, alike in PES16, PES17 and PES18: the
// IDs, the body, the first abilities and flags up to body control.
inline void add_pes16_leading_positions(Positions<PlayerEntry>& t) {
    const Positions<PlayerEntry> block = {
        {FE_FIELD(PlayerEntry, player_id), 0, 0, 32}, {FE_FIELD(PlayerEntry, nationality), 10, 0, 16},
        {FE_FIELD(PlayerEntry, height), 12, 0, 8}, {FE_FIELD(PlayerEntry, weight), 13, 0, 8},
        {FE_FIELD(PlayerEntry, goal_celebration_1), 14, 0, 8}, {FE_FIELD(PlayerEntry, goal_celebration_2), 15, 0, 8},
        {FE_FIELD(PlayerEntry, atk), 16, 0, 7}, {FE_FIELD(PlayerEntry, def), 16, 7, 7},
        {FE_FIELD(PlayerEntry, gk), 17, 6, 7}, {FE_FIELD(PlayerEntry, drib), 18, 5, 7},
        {FE_FIELD(PlayerEntry, free_kick_motion), 19, 4, 4}, {FE_FIELD(PlayerEntry, finish), 20, 0, 7},
        {FE_FIELD(PlayerEntry, lowpass), 20, 7, 7}, {FE_FIELD(PlayerEntry, loftpass), 21, 6, 7},
        {FE_FIELD(PlayerEntry, header), 22, 5, 7}, {FE_FIELD(PlayerEntry, form), 23, 4, 3},
        {FE_FIELD(PlayerEntry, edited_flag), 23, 7, 1}, {FE_FIELD(PlayerEntry, swerve), 24, 0, 7},
        {FE_FIELD(PlayerEntry, catching), 24, 7, 7}, {FE_FIELD(PlayerEntry, clearing), 25, 6, 7},
        {FE_FIELD(PlayerEntry, reflex), 26, 5, 7}, {FE_FIELD(PlayerEntry, injury_resist), 27, 4, 2},
        {FE_FIELD(PlayerEntry, spare_flag), 27, 7, 1}, {FE_FIELD(PlayerEntry, body_ctrl), 28, 0, 7},
    };
    t.insert(t.end(), block.begin(), block.end());
}

// Bytes 28.7 to 36.0 of the player record, alike in PES17 and PES18 (PES17
// alone has dribble_arm_motion at 31.4 in between).
inline void add_pes17_middle_positions(Positions<PlayerEntry>& t) {
    const Positions<PlayerEntry> block = {
        {FE_FIELD(PlayerEntry, phys_cont), 28, 7, 7}, {FE_FIELD(PlayerEntry, kick_pwr), 29, 6, 7},
        {FE_FIELD(PlayerEntry, exp_pwr), 30, 5, 7}, {FE_FIELD(PlayerEntry, copy_flag_1), 31, 7, 1},
        {FE_FIELD(PlayerEntry, age), 32, 0, 6}, {FE_FIELD(PlayerEntry, reg_pos), 32, 6, 4},
        {FE_FIELD(PlayerEntry, play_style), 33, 3, 5}, {FE_FIELD(PlayerEntry, ball_ctrl), 34, 0, 7},
        {FE_FIELD(PlayerEntry, ball_win), 34, 7, 7}, {FE_FIELD(PlayerEntry, weak_foot_acc), 35, 6, 2},
        {FE_FIELD(PlayerEntry, jump), 36, 0, 7},
    };
    t.insert(t.end(), block.begin(), block.end());
}

// Bytes 0 to 15 of the player record, alike in PES19 and PES20/21.
inline void add_pes19_leading_positions(Positions<PlayerEntry>& t) {
    const Positions<PlayerEntry> block = {
        {FE_FIELD(PlayerEntry, player_id), 0, 0, 32}, {FE_FIELD(PlayerEntry, nationality), 8, 0, 16},
        {FE_FIELD(PlayerEntry, height), 10, 0, 8}, {FE_FIELD(PlayerEntry, weight), 11, 0, 8},
        {FE_FIELD(PlayerEntry, goal_celebration_1), 12, 0, 8}, {FE_FIELD(PlayerEntry, goal_celebration_2), 13, 0, 8},
        {FE_FIELD(PlayerEntry, atk), 14, 0, 7}, {FE_FIELD(PlayerEntry, ball_ctrl), 14, 7, 7},
        {FE_FIELD(PlayerEntry, weak_foot_use), 15, 6, 2},
    };
    t.insert(t.end(), block.begin(), block.end());
}

inline bool bit_set(const Bytes& bytes, std::size_t bit) { return (bytes[bit / 8] >> (bit % 8)) & 1; }

inline std::uint32_t all_ones(int width) { return width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1; }

inline Bytes random_bytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

template <typename Entry>
using Encoder = std::function<Bytes(const Entry&, Bytes background)>;
template <typename Entry>
using Decoder = std::function<Entry(const Bytes&)>;

// Each field at all ones sets exactly its own bits over a zero record, and
// the value 1 sets its first bit: least significant bit first.
template <typename Entry>
void expect_each_field_at_its_bits(const Positions<Entry>& table, std::size_t size, const Encoder<Entry>& encode) {
    for (const Position<Entry>& pos : table) {
        Entry entry;
        pos.set(entry, all_ones(pos.width));
        const Bytes record = encode(entry, Bytes(size, 0));
        for (std::size_t bit = 0; bit < size * 8; ++bit) {
            ASSERT_EQ(bit_set(record, bit), pos.holds(bit)) << pos.name << ": bit " << bit / 8 << "." << bit % 8;
        }
        Entry one;
        pos.set(one, 1);
        const Bytes low = encode(one, Bytes(size, 0));
        EXPECT_TRUE(bit_set(low, pos.first_bit())) << pos.name;
        EXPECT_FALSE(pos.width > 1 && bit_set(low, pos.first_bit() + 1)) << pos.name;
    }
}

// Each field is read from its own bits and no others: a zero record with only
// the field's bits set reads as a fresh entry with that field at all ones,
// and an all-ones record with only its bits clear reads the field as 0.
template <typename Entry>
void expect_each_field_read_from_its_bits(const Positions<Entry>& table, std::span<const FieldInfo> fields,
                                          std::size_t size, const Decoder<Entry>& decode) {
    const auto same_integers = [&](const Entry& a, const Entry& b, const std::string& what) {
        for (const FieldInfo& field : fields) {
            if (field.is_text()) continue;
            for (int i = 0; i < field.count; ++i) {
                ASSERT_EQ(get_element(&a, field, i), get_element(&b, field, i)) << what << ": " << field.name << "[" << i << "]";
            }
        }
    };
    for (const Position<Entry>& pos : table) {
        Bytes only(size, 0);
        Bytes all_but(size, 0xFF);
        for (std::size_t bit = pos.first_bit(); bit < pos.first_bit() + static_cast<std::size_t>(pos.width); ++bit) {
            only[bit / 8] = static_cast<std::uint8_t>(only[bit / 8] | (1u << (bit % 8)));
            all_but[bit / 8] = static_cast<std::uint8_t>(all_but[bit / 8] & ~(1u << (bit % 8)));
        }
        Entry expected;
        pos.set(expected, all_ones(pos.width));
        same_integers(decode(only), expected, pos.name + " alone");
        const Entry read = decode(all_but);
        Entry cleared = read;
        pos.set(cleared, 0);
        same_integers(read, cleared, pos.name + " cleared");
    }
}

// Every integer field of the entry at all ones sets no bit outside the table:
// the codec writes no field the table does not list.
template <typename Entry>
void expect_no_bits_beyond_the_table(const Positions<Entry>& table, std::span<const FieldInfo> fields, std::size_t size,
                                     const Encoder<Entry>& encode) {
    Entry entry;
    for (const FieldInfo& field : fields) {
        if (field.is_text()) continue;
        for (int i = 0; i < field.count; ++i) set_element(&entry, field, i, 0xFFFFFFFFu);
    }
    const Bytes record = encode(entry, Bytes(size, 0));
    for (std::size_t bit = 0; bit < size * 8; ++bit) {
        bool listed = false;
        for (const Position<Entry>& pos : table) listed = listed || pos.holds(bit);
        ASSERT_EQ(bit_set(record, bit), listed) << "bit " << bit / 8 << "." << bit % 8;
    }
}

// A record decoded from random bytes and written over other random bytes
// changes only the listed bits and the text bytes; reading it back gives the
// same entry. `prepare` sets short texts (whose written bytes `texts` names)
// and any rule the generation applies on writing.
template <typename Entry>
void expect_other_bits_kept(const Positions<Entry>& table, const std::vector<ByteRange>& texts, std::size_t size,
                            const Decoder<Entry>& decode, const Encoder<Entry>& encode,
                            const std::type_identity_t<std::function<void(Entry&)>>& prepare) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Entry entry = decode(random_bytes(size, seed));
        prepare(entry);
        const Bytes background = random_bytes(size, seed + 100);
        const Bytes record = encode(entry, background);
        for (std::size_t bit = 0; bit < size * 8; ++bit) {
            bool written = false;
            for (const Position<Entry>& pos : table) written = written || pos.holds(bit);
            for (const ByteRange& r : texts) {
                written = written || (bit / 8 >= static_cast<std::size_t>(r.first) &&
                                      bit / 8 < static_cast<std::size_t>(r.first + r.count));
            }
            if (!written) {
                ASSERT_EQ(bit_set(record, bit), bit_set(background, bit)) << "bit " << bit / 8 << "." << bit % 8;
            }
        }
        EXPECT_TRUE(decode(record).equals(entry)) << "seed " << seed;
    }
}

template <typename Entry>
using RecordWrite = void (GenerationCodec::*)(MutablePayload, std::size_t&, const Entry&) const;
template <typename Entry>
using RecordRead = void (GenerationCodec::*)(ConstPayload, std::size_t&, Entry&) const;

// A record written through the codec's own `write` as a modified, shown
// record; the write fills the record exactly.
template <typename Entry>
Encoder<Entry> record_encoder(int generation, RecordWrite<Entry> write) {
    return [generation, write](const Entry& entry, Bytes record) {
        Entry e = entry;
        e.modified = 1;
        e.shown = 1;
        std::size_t cursor = 0;
        (codec_for(generation)->*write)(record, cursor, e);
        EXPECT_EQ(cursor, record.size());
        return record;
    };
}

// A record read through the codec's own `read`, which takes the whole record.
template <typename Entry>
Decoder<Entry> record_decoder(int generation, RecordRead<Entry> read) {
    return [generation, read](const Bytes& record) {
        Entry e;
        std::size_t cursor = 0;
        (codec_for(generation)->*read)(record, cursor, e);
        EXPECT_EQ(cursor, record.size());
        return e;
    };
}

inline Encoder<PlayerEntry> player_encoder(int generation) {
    return record_encoder<PlayerEntry>(generation, &GenerationCodec::write_player);
}

inline Decoder<PlayerEntry> player_decoder(int generation) {
    return record_decoder<PlayerEntry>(generation, &GenerationCodec::read_player);
}

// A team's team, squad-list or tactics record.
inline Encoder<TeamEntry> team_encoder(int generation, RecordWrite<TeamEntry> write = &GenerationCodec::write_team) {
    return record_encoder<TeamEntry>(generation, write);
}

inline Decoder<TeamEntry> team_decoder(int generation) {
    return record_decoder<TeamEntry>(generation, &GenerationCodec::read_team);
}

inline void short_texts(PlayerEntry& p) {
    fixtures::set_name(p, u"N");
    std::memcpy(p.shirt_name, "S", 2);
}

inline void short_texts(TeamEntry& t) {
    fixtures::set_team_name(t, u"T");
    std::memcpy(t.team_abbr, "AB", 3);
}

// The league of the fixture builder for one generation, with every player
// and team field at values the generation stores (decoded from random
// records), squads of `slots` players with shirt numbers below 256.
inline fixtures::EditFixture random_league(int generation, int slots) {
    const GenerationCodec& codec = *codec_for(generation);
    fixtures::EditFixture league;
    league.generation = generation;
    std::uint32_t next_id = 1000;
    for (std::uint32_t t = 0; t < 3; ++t) {
        TeamEntry team = team_decoder(generation)(random_bytes(codec.format().team.size, 50 + t));
        team.team_id = 70 + t;
        team.team_flag = 1;  // a flag ORed into the file reads back as 1 whatever the filler held
        short_texts(team);
        team.captain_slot = static_cast<std::uint8_t>(t + 1);
        for (int s = 0; s < slots; ++s) {
            PlayerEntry p = player_decoder(generation)(random_bytes(codec.format().player.size, next_id));
            p.player_id = next_id++;
            p.modified = 0;
            fixtures::set_name(p, u"Pl\u00e4yer " + std::u16string(1, static_cast<char16_t>(u'A' + s % 26)));
            std::memcpy(p.shirt_name, "SHIRT", 6);
            if (codec.format().appearance.size) {  // the separate appearance record holds values too
                CompiledLayout(codec.format().appearance)
                    .decode(random_bytes(codec.format().appearance.size, next_id).data(), &p);
            }
            league.players.push_back(p);
            team.squad_ids[s] = p.player_id;
            team.shirt_numbers[s] = static_cast<std::uint16_t>(200 + s);
        }
        league.teams.push_back(team);
    }
    return league;
}

// A league built by the fixture builder decodes with every field as built,
// and encoding it again, with or without `modified`, reproduces the payload
// byte for byte.
inline void expect_league_round_trip(int generation, int slots) {
    const fixtures::EditFixture league = random_league(generation, slots);
    const Bytes built = fixtures::build_payload(league, 99);
    DecodedRecords records;
    ASSERT_EQ(decode_payload(generation, built, records), 0);
    ASSERT_EQ(records.players.size(), league.players.size());
    ASSERT_EQ(records.teams.size(), league.teams.size());
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        EXPECT_TRUE(records.players[i].equals(league.players[i])) << "player " << i;
        EXPECT_EQ(records.players[i].team_index, static_cast<int>(i) / slots);
    }
    for (std::size_t t = 0; t < league.teams.size(); ++t) {
        EXPECT_TRUE(records.teams[t].equals(league.teams[t])) << "team " << t;
        EXPECT_EQ(records.teams[t].squad_size, slots);
        EXPECT_EQ(records.teams[t].team_flag, 1);
    }

    EditorState state;
    state.GameVersion = generation;
    state.Players = records.players;
    state.Teams = records.teams;
    Bytes payload = built;
    encode_records(state, payload);
    EXPECT_TRUE(payload == built) << "unmodified records changed";
    for (PlayerEntry& p : state.Players) p.modified = 1;
    for (TeamEntry& t : state.Teams) t.modified = 1;
    encode_records(state, payload);
    EXPECT_TRUE(payload == built) << "records written again differ";
}

// The demo league decodes: every squad player linked to its team, the free
// agents hidden, names and the class values as built.
inline void expect_demo_league_loads(int generation) {
    const fixtures::EditFixture league = fixtures::demo_league(generation);
    DecodedRecords records;
    ASSERT_EQ(decode_payload(generation, fixtures::build_payload(league), records), 0);
    ASSERT_EQ(records.players.size(), league.players.size());
    ASSERT_EQ(records.teams.size(), 8u);
    for (std::size_t i = 0; i < league.players.size(); ++i) {
        const PlayerEntry& built = league.players[i];
        const PlayerEntry& read = records.players[i];
        const bool free_agent = i >= 8 * 23;
        EXPECT_EQ(read.player_id, built.player_id);
        EXPECT_EQ(std::u16string(read.name), std::u16string(built.name));
        EXPECT_EQ(read.height, built.height);
        EXPECT_EQ(read.drib, built.drib);
        EXPECT_EQ(read.physique[13], built.physique[13]);
        EXPECT_EQ(read.team_index, free_agent ? -1 : static_cast<int>(i / 23)) << i;
        EXPECT_EQ(read.shown, free_agent ? 0 : 1) << i;
    }
    for (std::size_t t = 0; t < 8; ++t) {
        EXPECT_EQ(std::u16string(records.teams[t].team_name), std::u16string(league.teams[t].team_name));
        EXPECT_EQ(records.teams[t].squad_size, 23);
        EXPECT_EQ(records.teams[t].captain_slot, 21);
        EXPECT_EQ(records.teams[t].shown, 1);
    }
}

// End to end through the crypter: an encrypted demo file loads, an edit is
// saved over it (after a backup) and loads again.
inline void expect_encrypted_file_round_trip(int generation) {
    std::string error;
    const auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
    ASSERT_TRUE(crypter) << error;
    ASSERT_TRUE(fixtures::can_encrypt_payloads(*crypter)) << "the tests cannot make files for this crypter library";
    const Bytes image = fixtures::encrypt_payload(*crypter, generation,
                                                  fixtures::build_payload(fixtures::demo_league(generation), 17));
    ASSERT_FALSE(image.empty());
    const fixtures::TempFolder folder;  // its own: another runner may run this test at the same time
    const std::filesystem::path path = folder / "EDIT00000000";
    ASSERT_TRUE(write_file_atomically(path, image, &error)) << error;

    EditorState state;
    ASSERT_EQ(load_edit_file(state, *crypter, path, {.generations = {generation}}).code, 0);
    ASSERT_EQ(state.TeamCount, 8);
    state.Players[3].weight = 91;
    state.Players[3].modified = 1;
    state.Teams[2].captain_slot = 5;
    state.Teams[2].modified = 1;
    ASSERT_TRUE(save_edit_file(state, *crypter, path).saved);
    release_file(state, *crypter);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".BACKUP"));

    EditorState again;
    ASSERT_EQ(load_edit_file(again, *crypter, path, {.generations = {generation}}).code, 0);
    EXPECT_EQ(again.Players[3].weight, 91);
    EXPECT_EQ(again.Teams[2].captain_slot, 5);
    release_file(again, *crypter);
}

}  // namespace fe::codec_test

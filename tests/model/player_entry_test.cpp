/*
 * Checks which fields of a player or team record count for equality, and what the two ways of
 * copying a player carry over. The player tests mostly start from one filled sample, change a copy
 * of it and compare. Two hand-written tables pin chosen fields, and a walk over the field
 * descriptions then holds equals against a shared list of exceptions. The copy tests give the
 * target values unlike the source's, so a field copied by mistake shows up.
 */
#include "model/player_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string_view>

#include "model/record_fields.h"
#include "model/team_entry.h"
#include "tests/support/field_changes.h"

namespace fe {
namespace {

// Fields not set here keep their initial values, and the tests count on that: team_index stays -1
// and skills[40] stays 0.
PlayerEntry sample_player() {
    PlayerEntry p;
    p.player_id = 42;
    p.height = 185;
    p.weight = 80;
    p.age = 27;
    p.nationality = 9;
    // sizeof counts bytes with the terminator: 13 UTF-16 units, 26 bytes. The 7 below is six
    // letters and their terminator.
    std::memcpy(p.name, u"Nadia Okafor", sizeof(u"Nadia Okafor"));
    std::memcpy(p.shirt_name, "OKAFOR", 7);
    p.skills[21] = 1;
    p.physique[13] = 4;
    return p;
}

TEST(PlayerEntry, StartsWithTheInitialValues) {
    const PlayerEntry p;
    EXPECT_EQ(p.modified, 0);
    EXPECT_EQ(p.shown, 1);
    // Index 0 is a real team, so a player without one needs -1.
    EXPECT_EQ(p.team_index, -1);
    EXPECT_EQ(p.squad_slot, 0);
    EXPECT_EQ(p.name[0], u'\0');
    EXPECT_EQ(p.skills[40], 0);
}

TEST(PlayerEntry, EqualityIgnoresFlagsAndBookkeeping) {
    const PlayerEntry base = sample_player();
    using Mutation = void (*)(PlayerEntry&);
    // Each entry sets a value the sample does not have; shown starts at 1, so it goes to 0. The
    // name ends at index 12 and the shirt name at 6, so indexes 20 and 15 lie behind the text.
    const Mutation ignored[] = {
        [](PlayerEntry& p) { p.copy_flag_3 = 1; },  [](PlayerEntry& p) { p.spare_flag = 1; },
        [](PlayerEntry& p) { p.modified = 1; },     [](PlayerEntry& p) { p.shown = 0; },
        [](PlayerEntry& p) { p.team_index = 7; },   [](PlayerEntry& p) { p.squad_slot = 3; },
        [](PlayerEntry& p) { p.copy_flag_7 = 1; },
        [](PlayerEntry& p) { p.name[20] = u'x'; },  // after the terminator
        [](PlayerEntry& p) { p.shirt_name[15] = 'Q'; },
    };
    for (Mutation mutate : ignored) {
        PlayerEntry other = base;
        mutate(other);
        EXPECT_TRUE(base.equals(other));
    }
    // The 'S' at index 6 overwrites the terminator, so the shirt name no longer ends after OKAFOR.
    // is_copy counts, unlike copy_flag_3 and copy_flag_7 above.
    const Mutation compared[] = {
        [](PlayerEntry& p) { p.skills[40] = 1; },    [](PlayerEntry& p) { p.physique[13] = 5; },
        [](PlayerEntry& p) { p.playable_positions[12] = 2; }, [](PlayerEntry& p) { p.com_styles[6] = 1; },
        [](PlayerEntry& p) { p.name[3] = u'X'; },    [](PlayerEntry& p) { p.shirt_name[6] = 'S'; },
        [](PlayerEntry& p) { p.player_id = 43; },    [](PlayerEntry& p) { p.eye_color = 2; },
        [](PlayerEntry& p) { p.is_copy = 1; },
    };
    for (Mutation mutate : compared) {
        PlayerEntry other = base;
        mutate(other);
        EXPECT_FALSE(base.equals(other));
    }
}

TEST(PlayerEntry, EveryFieldButTheFlagsAndBookkeepingTakesPartInEquality) {
    const PlayerEntry base = sample_player();
    fixtures::for_each_field_changed(base, [&](const FieldInfo& field, const PlayerEntry& changed) {
        // Works both ways: a changed field must break equality unless it is on the list, and a
        // listed one must not.
        EXPECT_EQ(!changed.equals(base), !fixtures::player_fields_not_compared().contains(field.name)) << field.name;
    });
}

TEST(PlayerEntry, CopyDataKeepsTargetIdentityAndBookkeeping) {
    const PlayerEntry source = sample_player();
    PlayerEntry target;
    target.player_id = 77;
    target.shown = 0;
    target.team_index = 5;
    target.squad_slot = 9;
    // The source holds ID 42, shown 1, team -1 and slot 0, all different from the target's.
    // modified stays 0 here, whereas assign_groups sets it.
    source.copy_data_to(target);
    EXPECT_EQ(target.player_id, 77u);
    EXPECT_EQ(target.shown, 0);
    EXPECT_EQ(target.team_index, 5);
    EXPECT_EQ(target.squad_slot, 9);
    EXPECT_EQ(target.modified, 0);
    EXPECT_EQ(target.height, 185);
    EXPECT_EQ(target.physique[13], 4);
    EXPECT_EQ(std::u16string(target.name), u"Nadia Okafor");
}

TEST(PlayerEntry, AssignGroupsCopiesOnlyTheChosenGroups) {
    const PlayerEntry source = sample_player();
    PlayerEntry aesthetic;
    aesthetic.player_id = 5;
    // The first flag picks height, weight and skills, the second age, nationality and the names.
    // The ID belongs to neither and stays 5.
    aesthetic.assign_groups(source, false, true);
    EXPECT_EQ(aesthetic.age, 27);
    EXPECT_EQ(aesthetic.nationality, 9u);
    EXPECT_EQ(std::u16string(aesthetic.name), u"Nadia Okafor");
    EXPECT_STREQ(aesthetic.shirt_name, "OKAFOR");
    EXPECT_EQ(aesthetic.height, 0);
    EXPECT_EQ(aesthetic.weight, 0);
    EXPECT_EQ(aesthetic.skills[21], 0);
    EXPECT_EQ(aesthetic.player_id, 5u);
    EXPECT_EQ(aesthetic.modified, 1);

    PlayerEntry gameplay;
    gameplay.assign_groups(source, true, false);
    EXPECT_EQ(gameplay.height, 185);
    EXPECT_EQ(gameplay.skills[21], 1);
    EXPECT_EQ(gameplay.age, 0);

    // With an empty source, any group copied by mistake would wipe sample values. modified becomes
    // 1 even so, which equals ignores.
    PlayerEntry neither = sample_player();
    neither.assign_groups(PlayerEntry{}, false, false);
    EXPECT_TRUE(neither.equals(sample_player()));
    EXPECT_EQ(neither.modified, 1);
}

TEST(TeamEntry, EqualityIgnoresCountsFlagsAndTactics) {
    TeamEntry base;
    base.team_id = 3;
    std::memcpy(base.team_name, u"Aurora", sizeof(u"Aurora"));
    base.squad_ids[0] = 100;
    TeamEntry same = base;
    same.squad_size = 9;
    same.team_flag = 1;
    same.stadium_flag = 1;
    same.modified = 1;
    same.shown = 0;
    same.man_marking_2[4] = 3;
    same.auto_subs = 1;
    // Behind the terminator of "Aurora", which is at index 6.
    same.team_name[10] = u'z';
    EXPECT_TRUE(base.equals(same));
    TeamEntry differs = base;
    differs.shirt_numbers[39] = 12;
    EXPECT_FALSE(base.equals(differs));
    // Starts again from base, so the colour is the only difference.
    differs = base;
    differs.color2_g = 1;
    EXPECT_FALSE(base.equals(differs));
    EXPECT_EQ(TeamEntry{}.shown, 1);
}

}  // namespace
}  // namespace fe

#include "model/record_index.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(RecordIndex, AnswersLikeTheFirstMatchOfALinearScan) {
    std::vector<PlayerEntry> players(4);
    players[0].player_id = 11;
    players[1].player_id = 12;
    players[2].player_id = 11;  // a duplicate ID: the first one wins
    players[3].player_id = 13;
    std::vector<TeamEntry> teams(8);
    for (std::uint32_t t = 0; t < teams.size(); ++t) teams[t].team_id = 500 + t;
    teams[5].team_id = 503;             // duplicate team ID
    teams[3].squad_ids[4] = 12;
    teams[7].squad_ids[0] = 12;         // listed by teams 3 and 7
    teams[7].squad_ids[1] = 11;
    teams[7].squad_ids[2] = 11;
    RecordIndex index;
    index.rebuild(players, teams);

    EXPECT_EQ(index.player_by_id(11), 0);
    EXPECT_EQ(index.player_by_id(99), -1);
    EXPECT_EQ(index.team_by_id(503), 3);
    EXPECT_EQ(index.squad_place(12).team_index, 3);
    EXPECT_EQ(index.squad_place(12).slot, 4);
    EXPECT_EQ(index.squad_place(11).team_index, 7);
    EXPECT_EQ(index.squad_place(11).slot, 1);
    EXPECT_EQ(index.squad_place(13).team_index, -1);
    // ID 0 matches the first empty slot, as the scan would.
    EXPECT_EQ(index.squad_place(0).team_index, 0);
    EXPECT_EQ(index.squad_place(0).slot, 0);
    EXPECT_EQ(find_team_by_id(teams, nullptr, 503), 3);
}

TEST(IdMap, KeepsTheFirstValueOfEachIdAndGrowsPastWhatWasExpected) {
    IdMap<int> map;
    EXPECT_EQ(map.find(0), nullptr);  // never filled
    map.reset(2);
    // IDs 16 apart share their home slot in a small table; 0 is an ID like any other.
    for (int k = 0; k < 300; ++k) map.insert_first(static_cast<std::uint32_t>(k * 16), k);
    map.insert_first(32, 999);  // already there: stays 2
    const struct {
        std::uint32_t id;
        int value;  // -1: absent
    } cases[] = {{0, 0}, {16, 1}, {32, 2}, {4784, 299}, {8, -1}, {4800, -1}, {0xFFFFFFFFu, -1}};
    for (const auto& c : cases) {
        const int* found = map.find(c.id);
        EXPECT_EQ(found ? *found : -1, c.value) << c.id;
    }
    map.clear();
    EXPECT_EQ(map.find(16), nullptr);
}

TEST(IdMap, FindsEveryIdOfAFullTable) {
    // Filled up to the size it was made for (three quarters of its slots):
    // long runs of taken slots, which may go on past the array's end.
    for (std::uint32_t stride : {1u, 7u, 7919u, 0x10000u}) {
        IdMap<int> map;
        map.reset(12);
        for (int k = 0; k < 12; ++k) map.insert_first(static_cast<std::uint32_t>(k) * stride + 5, k);
        for (int k = 0; k < 12; ++k) {
            const int* found = map.find(static_cast<std::uint32_t>(k) * stride + 5);
            ASSERT_NE(found, nullptr) << stride << " " << k;
            EXPECT_EQ(*found, k);
        }
        EXPECT_EQ(map.find(12 * stride + 5), nullptr) << stride;
        EXPECT_EQ(map.find(4), nullptr) << stride;
    }
}

}  // namespace
}  // namespace fe

// The whole-file round trips, once for each generation.
#include <gtest/gtest.h>

#include "tests/edit_io/codec_test_support.h"

namespace fe {
namespace {

using namespace codec_test;

// Pairs a generation with the squad length its league round trip is given: 32 slots for 16 to 18,
// 40 for 19 to 21.
struct GenerationCase {
    int generation;
    int squad_slots;
};

// Hands one GenerationCase to each test run; the checks themselves are in the shared helpers.
class EveryGeneration : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(EveryGeneration, DemoLeagueLoads) { expect_demo_league_loads(GetParam().generation); }

TEST_P(EveryGeneration, EncryptedFileSavesAndLoadsAgain) { expect_encrypted_file_round_trip(GetParam().generation); }

TEST_P(EveryGeneration, LeagueRoundTripsByteForByte) {
    expect_league_round_trip(GetParam().generation, GetParam().squad_slots);
}

// A new generation needs a line here to be covered. The name function makes failures readable, as
// in Codec/EveryGeneration.DemoLeagueLoads/Pes16.
INSTANTIATE_TEST_SUITE_P(Codec, EveryGeneration,
                         ::testing::Values(GenerationCase{16, 32}, GenerationCase{17, 32}, GenerationCase{18, 32},
                                           GenerationCase{19, 40}, GenerationCase{20, 40}, GenerationCase{21, 40}),
                         [](const ::testing::TestParamInfo<GenerationCase>& param_info) {
                             return "Pes" + std::to_string(param_info.param.generation);
                         });

}  // namespace
}  // namespace fe

// Telling a file's generation by the key that decrypts it and the loader's checks.
#include "edit_io/generation_detection.h"

#include <gtest/gtest.h>

#include "edit_io/edit_file.h"
#include "tests/crypter/crypter_harness.h"
#include "tests/support/demo_league.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

using crypter_test::crypter;

std::vector<std::uint8_t> demo_image(int generation) {
    return fixtures::encrypt_payload(crypter(), generation, fixtures::build_payload(fixtures::demo_league(generation)));
}

TEST(GenerationDetection, FindsEveryGenerationOfTheDemoLeague) {
    for (int generation : crypter_test::kGenerations) {
        const std::vector<std::uint8_t> image = demo_image(generation);
        ASSERT_FALSE(image.empty()) << generation;
        EXPECT_EQ(detect_generation(crypter(), image), generation);
    }
}

TEST(GenerationDetection, FindsNoneForBytesNoGenerationAccepts) {
    std::vector<std::uint8_t> truncated = demo_image(19);
    truncated.resize(truncated.size() - 1);
    // Decrypts with the PES21 key, but the payload is too short for its header.
    const std::vector<std::uint8_t> short_payload =
        fixtures::encrypt_payload(crypter(), 21, std::vector<std::uint8_t>(64, 0));
    ASSERT_FALSE(short_payload.empty());
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"random", crypter_test::random_bytes(4096, 7)},
        {"truncated image", truncated},
        {"payload the loader rejects", short_payload},
    };
    for (const auto& c : cases) EXPECT_EQ(detect_generation(crypter(), c.bytes), 0) << c.what;
}

TEST(GenerationDetection, ReadsTheFileFirst) {
    fixtures::TempFolder folder;
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder / "EDIT", demo_image(17), &error)) << error;
    EXPECT_EQ(detect_generation_of_file(crypter(), folder / "EDIT"), 17);
    EXPECT_EQ(detect_generation_of_file(crypter(), folder / "missing"), 0);
}

}  // namespace
}  // namespace fe

// Telling a file's generation by the key that decrypts it and the loader's checks.
#include <gtest/gtest.h>

#include "edit_io/bit_stream.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "support/sha256.h"
#include "tests/crypter/crypter_harness.h"
#include "tests/support/demo_league.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

using crypter_test::crypter;

// Builds the demo league's payload in the format of `generation` and encrypts it for that same
// generation, so key and payload agree. Tests get the bytes of a complete EDIT image from it, to
// detect in memory or to write to disk.
std::vector<std::uint8_t> demo_image(int generation) {
    return fixtures::encrypt_payload(crypter(), generation, fixtures::build_payload(fixtures::demo_league(generation)));
}

// The generation a detecting load of the file at `path` finds (0: none).
int detected_generation_of_file(const std::filesystem::path& path) {
    EditorState state;
    const int code = load_edit_file(state, crypter(), path, {.generations = {}, .keep_file = false}).code;
    return code == kLoadOk ? state.GameVersion : 0;
}

// The same for `bytes` written to a file.
int detected_generation(const std::vector<std::uint8_t>& bytes) {
    fixtures::TempFolder folder;
    std::string error;
    EXPECT_TRUE(write_file_atomically(folder / "EDIT", bytes, &error)) << error;
    return detected_generation_of_file(folder / "EDIT");
}

TEST(GenerationDetection, FindsEveryGenerationOfTheDemoLeague) {
    for (int generation : crypter_test::kGenerations) {
        const std::vector<std::uint8_t> image = demo_image(generation);
        ASSERT_FALSE(image.empty()) << generation;
        EXPECT_EQ(detected_generation(image), generation);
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
    for (const auto& c : cases) EXPECT_EQ(detected_generation(c.bytes), 0) << c.what;
}

TEST(GenerationDetection, ReadsTheFileFirst) {
    fixtures::TempFolder folder;
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder / "EDIT", demo_image(17), &error)) << error;
    EXPECT_EQ(detected_generation_of_file(folder / "EDIT"), 17);
    EXPECT_EQ(detected_generation_of_file(folder / "missing"), 0);
}

TEST(GenerationDetection, LoadsWithTheNamedOrTheDetectedGeneration) {
    fixtures::TempFolder folder;
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder / "EDIT", demo_image(18), &error)) << error;
    ASSERT_TRUE(write_file_atomically(folder / "junk", crypter_test::random_bytes(500, 3), &error)) << error;
    // The PES21 key fits, but the team count exceeds the squad-list section's 766.
    std::vector<std::uint8_t> too_many_teams = fixtures::build_payload(fixtures::demo_league(21));
    write_u16le(too_many_teams.data() + 100, 767);
    ASSERT_TRUE(write_file_atomically(folder / "teams", fixtures::encrypt_payload(crypter(), 21, too_many_teams), &error))
        << error;
    const struct {
        int named;
        const char* file;
        int result;
        int generation_loaded;  // 0: no file afterwards
    } cases[] = {
        {0, "teams", kLoadTooManyTeams, 0},  // the content's code, not "no generation's key fits"
        {21, "teams", kLoadTooManyTeams, 0},
        {0, "EDIT", kLoadOk, 18},
        {18, "EDIT", kLoadOk, 18},
        {21, "EDIT", kLoadDecryptFailed, 0},
        {0, "junk", kLoadNoGenerationFits, 0},
        {0, "missing", kLoadFileUnreadable, 0},
    };
    for (const auto& c : cases) {
        EditorState state;
        EXPECT_EQ(load_edit_file(state, crypter(), folder / c.file, {.generations = generations_named(c.named)}).code, c.result) << c.file;
        EXPECT_EQ(state.has_file(), c.generation_loaded != 0) << c.file;
        if (c.generation_loaded != 0) {
            EXPECT_EQ(state.GameVersion, c.generation_loaded);
            EXPECT_EQ(state.TeamCount, 8);  // the demo league
        }
        release_file(state, crypter());
    }
    EXPECT_EQ(load_failure_message(kLoadNoGenerationFits),
              "File loading failed with code 12.\nThe EDIT file may be from a different PES version or may be "
              "malformed.\nno generation's key fits");
}

// What the editor's panes hear of a load: they show a generation only once
// its key has decrypted the file, and a failure once.
class EventListView final : public LoadView {
public:
    // Each call becomes one string in order of arrival, so a single vector comparison checks the
    // calls made, their order, their arguments and that nothing else was reported.
    std::vector<std::string> events;
    void load_beginning(int generation) override { events.push_back("beginning " + std::to_string(generation)); }
    void decoding_generation(int generation) override { events.push_back("decoding " + std::to_string(generation)); }
    void load_completed() override { events.push_back("completed"); }
    void load_failed(int code) override { events.push_back("failed " + std::to_string(code)); }
};

TEST(GenerationDetection, TheViewHearsOnlyTheGenerationWhoseKeyFits) {
    fixtures::TempFolder folder;
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder / "EDIT", demo_image(18), &error)) << error;
    ASSERT_TRUE(write_file_atomically(folder / "junk", crypter_test::random_bytes(500, 3), &error)) << error;
    // The PES21 key decrypts it, but no loader accepts a payload this short.
    const std::vector<std::uint8_t> short_payload =
        fixtures::encrypt_payload(crypter(), 21, std::vector<std::uint8_t>(64, 0));
    ASSERT_TRUE(write_file_atomically(folder / "short", short_payload, &error)) << error;
    const struct {
        int named;
        const char* file;
        std::vector<std::string> events;
        int generation_afterwards;
    } cases[] = {
        {0, "EDIT", {"beginning 18", "decoding 18", "completed"}, 18},
        {0, "junk", {"failed 12"}, 20},
        {0, "missing", {"failed 1"}, 20},
        {0, "short", {"beginning 21", "decoding 21", "failed 5"}, 20},  // the content's code: its key fits
        {21, "EDIT", {"beginning 21", "failed 4"}, 21},  // a named generation: its own load, as always
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EditorState state;
        state.GameVersion = 20;  // the file loaded before
        EventListView view;
        load_edit_file(state, crypter(), folder / c.file, {.generations = generations_named(c.named), .view = &view});
        EXPECT_EQ(view.events, c.events);
        EXPECT_EQ(state.GameVersion, c.generation_afterwards);
        release_file(state, crypter());
    }
}

TEST(GenerationDetection, ReadingTheRecordsFindsEveryGenerationAsLoadingDoes) {
    fixtures::TempFolder folder;
    for (int generation : crypter_test::kGenerations) {
        std::string error;
        ASSERT_TRUE(write_file_atomically(folder / "EDIT", demo_image(generation), &error)) << error;
        EditorState read;
        ASSERT_EQ(load_edit_file(read, crypter(), folder / "EDIT", {.generations = generations_named(0), .keep_file = false}).code, kLoadOk) << generation;
        EXPECT_EQ(read.GameVersion, generation);
        EXPECT_EQ(read.TeamCount, 8);  // the demo league
        EditorState loaded;
        ASSERT_EQ(load_edit_file(loaded, crypter(), folder / "EDIT", {.generations = {generation}}).code, kLoadOk) << generation;
        ASSERT_EQ(read.PlayerCount, loaded.PlayerCount) << generation;
        for (std::size_t k = 0; k < read.Players.size(); ++k)
            EXPECT_TRUE(read.Players[k].equals(loaded.Players[k])) << generation << ", player " << k;
        release_file(loaded, crypter());
    }
    EditorState junk;
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder / "junk", crypter_test::random_bytes(500, 3), &error)) << error;
    EXPECT_EQ(load_edit_file(junk, crypter(), folder / "junk", {.generations = generations_named(0), .keep_file = false}).code, kLoadNoGenerationFits);
}

// The file is read and hashed once for every key tried: a PES16 file is tried
// with five keys that do not fit before its own, and a PES21 key that fits a
// payload the loader refuses spends the bytes, which are then read again.
TEST(GenerationDetection, ReadingTheRecordsHashesTheBytesOnDiskWhicheverKeyFits) {
    fixtures::TempFolder folder;
    const struct {
        const char* file;
        std::vector<std::uint8_t> bytes;
        int result;
        int generation;
    } cases[] = {
        {"pes16", demo_image(16), kLoadOk, 16},
        {"pes21", demo_image(21), kLoadOk, 21},
        {"refused", fixtures::encrypt_payload(crypter(), 21, std::vector<std::uint8_t>(64, 0)), kLoadHeaderBeyondPayload, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        ASSERT_TRUE(write_file_atomically(folder / c.file, c.bytes, &error)) << error;
        EditorState state;
        const LoadResult result = load_edit_file(state, crypter(), folder / c.file, {.generations = {}, .keep_file = false, .hash = true});
        ASSERT_EQ(result.code, c.result);
        const std::string& hash = result.sha256;
        // sha256_hex is held to published digests in its own tests.
        EXPECT_EQ(hash, c.result == kLoadOk ? sha256_hex(c.bytes) : "");
        if (c.result == kLoadOk) {
            EXPECT_EQ(state.GameVersion, c.generation);
        }
        EXPECT_EQ(state.TeamCount, c.result == kLoadOk ? 8 : 0);
    }
}

}  // namespace
}  // namespace fe

// Loading and saving whole encrypted files through the crypter library.
#include "edit_io/edit_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "edit_io/bit_stream.h"
#include "platform/fault_guard.h"
#include "edit_io/load_errors.h"
#include "support/sha256.h"
#include "model/text.h"
#include "tests/support/crypter_test.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

using fixtures::EditFixture;

// Gathers the calls in one string, so a test checks both which calls came and their order with a
// single comparison. The two closing events add no space, which lets a test cut the last event off
// the end by its length.
class RecordingView : public LoadView {
public:
    void load_beginning(int g) override { events += "begin" + std::to_string(g) + " "; }
    void decoding_generation(int g) override { events += "decode" + std::to_string(g) + " "; }
    void load_completed() override { events += "completed"; }
    void load_failed(int code) override { events += "failed" + std::to_string(code); }
    std::string events;
};

class EditFileTest : public fixtures::CrypterTest {
protected:
    // Releases what the test loaded into state_ with crypter_. States that a test declares itself
    // are not covered and have to be released there, with the library that loaded them.
    void TearDown() override { release_file(state_, *crypter_); }

    // Eight teams and six players that meet the squad rules' edge cases: a player in two squads,
    // players in none, empty squads and an empty first slot. Several tests rely on its exact
    // counts and positions, so a change here changes their expected numbers.
    static EditFixture small_league() {
        EditFixture f;
        f.generation = 21;
        // The digit is made by adding the id to u'0', so id 1 gives P1. This holds for ids up to
        // 9. Ids start at 1, so player id n is at index n - 1.
        for (std::uint32_t id = 1; id <= 6; ++id) f.players.push_back(fixtures::make_player(id, u"P" + std::u16string(1, u'0' + id)));
        // Players 2 and 3 are in both T3 and T7, in opposite order, so a wrong choice of team
        // would show in the slot as well. A 0 in a squad list is an empty slot.
        f.teams = {fixtures::make_team(10, u"T0", {1}), fixtures::make_team(11, u"T1", {}),
                   fixtures::make_team(12, u"T2", {}), fixtures::make_team(13, u"T3", {2, 3}),
                   fixtures::make_team(14, u"T4", {0, 4}), fixtures::make_team(15, u"T5", {}),
                   fixtures::make_team(16, u"T6", {}), fixtures::make_team(17, u"T7", {3, 2})};
        return f;  // player 5 and 6 are in no squad; T4 has an empty first slot
    }

    // Encrypts the payload for the given generation and writes it into the test's folder. The
    // checks are EXPECTs because a gtest ASSERT returns without a value and does not compile in a
    // function that returns one.
    std::filesystem::path write_file(const std::vector<std::uint8_t>& payload, int generation, const std::string& name) {
        const std::vector<std::uint8_t> image = fixtures::encrypt_payload(*crypter_, generation, payload);
        EXPECT_FALSE(image.empty());
        const std::filesystem::path path = folder_ / name;
        std::string error;
        EXPECT_TRUE(write_file_atomically(path, image, &error)) << error;
        return path;
    }

    std::filesystem::path write_fixture(const EditFixture& f, const std::string& name = "EDIT") {
        return write_file(fixtures::build_payload(f, 3), f.generation, name);
    }

    // A file of `size` zero bytes that takes no room on disk.
    std::filesystem::path sparse_file(const std::string& name, std::uintmax_t size) {
        const std::filesystem::path path = folder_ / name;
        // Creates the empty file and closes it first, because resize_file needs an existing file.
        // Growing it then adds zeros without writing them.
        std::ofstream(path, std::ios::binary).close();
        std::filesystem::resize_file(path, size);
        return path;
    }

    static std::vector<std::uint8_t> file_bytes(const std::filesystem::path& path) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(read_whole_file(path, bytes));
        return bytes;
    }

    // Kept in the fixture so that TearDown releases it even when an ASSERT leaves the test early.
    EditorState state_;
};

TEST_F(EditFileTest, LoadsRecordsLinksPlayersAndTellsTheView) {
    RecordingView view;
    // The view is told of the beginning, the generation being decoded and the end, once each and
    // in that order.
    ASSERT_EQ(load_edit_file(state_, *crypter_, write_fixture(small_league()), {.generations = {21}, .view = &view}).code, 0);
    EXPECT_EQ(view.events, "begin21 decode21 completed");
    EXPECT_TRUE(state_.has_file());
    EXPECT_TRUE(state_.BackupPending);
    EXPECT_EQ(state_.PlayerCount, 6);
    EXPECT_EQ(state_.TeamCount, 8);
    EXPECT_EQ(state_.Players[1].team_index, 3);  // listed by teams 3 and 7: the first wins
    EXPECT_EQ(state_.Players[1].squad_slot, 0);
    // Player 3 is second in T3 and first in T7, so slot 1 confirms that team and slot come from
    // the same list.
    EXPECT_EQ(state_.Players[2].team_index, 3);
    EXPECT_EQ(state_.Players[2].squad_slot, 1);
    EXPECT_EQ(state_.Players[4].team_index, -1);  // in no squad
    EXPECT_EQ(state_.Players[4].shown, 0);
    // Player 4 belongs to T4 although that team is not shown: the empty first slot hides the team
    // but does not unlink its players.
    EXPECT_EQ(state_.Players[3].team_index, 4);
    EXPECT_EQ(state_.Teams[4].shown, 0);          // empty first slot
    // Counts the players in the squad and not the slots up to the last one: {0, 4} gives 1.
    EXPECT_EQ(state_.Teams[4].squad_size, 1);
    EXPECT_EQ(std::u16string(state_.Players[0].name), u"P1");
}

TEST_F(EditFileTest, EveryFailureLeavesNoFileLoaded) {
    const EditFixture league = small_league();
    const std::vector<std::uint8_t> payload = fixtures::build_payload(league);
    const std::filesystem::path good = write_fixture(league, "good");

    std::vector<std::uint8_t> truncated_image = file_bytes(good);
    // Half the image keeps its header but lacks the end of the data the header describes.
    truncated_image.resize(truncated_image.size() / 2);
    std::string error;
    ASSERT_TRUE(write_file_atomically(folder_ / "truncated", truncated_image, &error));
    std::vector<std::uint8_t> oversized_image = file_bytes(good);
    // The image itself stays whole and 100 extra bytes follow it, so the outcome depends on
    // whether the library is strict about the length.
    oversized_image.resize(oversized_image.size() + 100, 0x5A);
    ASSERT_TRUE(write_file_atomically(folder_ / "oversized", oversized_image, &error));

    // The counts are changed before encryption, so these files decrypt correctly and the check of
    // the count itself has to refuse them.
    std::vector<std::uint8_t> too_many_players = payload;
    write_u16le(too_many_players.data() + 96, 30001);  // one more than the section holds
    std::vector<std::uint8_t> too_many_teams = payload;
    write_u16le(too_many_teams.data() + 100, 767);      // the squad-list section holds 766
    // One byte short, so just the last record is incomplete.
    std::vector<std::uint8_t> short_payload(payload.begin(), payload.end() - 1);
    // 90 bytes end before the counts at offsets 96 and 100, so the header cannot be read in full.
    std::vector<std::uint8_t> header_only(payload.begin(), payload.begin() + 90);

    // A library that does not give the payload's length (the strict test
    // library) trusts its image header, ignoring bytes after the image, and
    // the program can only touch the records' extent: a payload short of it
    // faults on the page after it, contained. Reading past a file cut short,
    // such a library finds what lies behind it in memory: a failed check or
    // a contained fault, either is right.
    struct Case { std::filesystem::path path; int generation; int code; std::optional<int> code_without_length = {}; };
    // The third value is the expected code, and the optional fourth replaces it for a library that
    // does not give the payload's length. The last two sizes stand on either side of the bound:
    // 67108865 bytes are refused unread, while 67108864 pass the size check and then fail to
    // decrypt, being all zeros.
    const Case cases[] = {
        {folder_ / "missing", 21, kLoadFileUnreadable},
        {folder_ / "truncated", 21, kLoadDecryptFailed},
        {folder_ / "oversized", 21, kLoadDecryptFailed, kLoadOk},
        {good, 20, kLoadDecryptFailed},  // a file of another generation
        {write_file(too_many_players, 21, "players"), 21, kLoadTooManyPlayers},
        {write_file(too_many_teams, 21, "teams"), 21, kLoadTooManyTeams},
        {write_file(short_payload, 21, "short"), 21, kLoadRecordsBeyondPayload, kFaultAccessViolation},
        {write_file(header_only, 21, "header"), 21, kLoadHeaderBeyondPayload, kFaultAccessViolation},
        // Refused from their size alone: 5 GB, and one byte more than the
        // 64 MiB bound (far above PES21's sections, which end at 11005848).
        {sparse_file("huge", 5'000'000'000ull), 21, kLoadFileTooLarge},
        {sparse_file("just_too_large", (64u << 20) + 1), 21, kLoadFileTooLarge},
        {sparse_file("largest", 64u << 20), 21, kLoadDecryptFailed},
    };
    // An export the library does not have is a null pointer here.
    const bool length_given = crypter_->set_for(21).payload_length != nullptr;
    // Taken by value, because the expected code is adjusted to the library before it is compared.
    for (Case c : cases) {
        if (!length_given && c.code_without_length) c.code = *c.code_without_length;
        if (c.code == kLoadOk) continue;  // no failure with this library
        // A good file is loaded before each failure, so the empty state checked below shows that
        // the failing load cleared it and not that it was empty all along.
        ASSERT_EQ(load_edit_file(state_, *crypter_, good, {.generations = {21}}).code, 0);
        RecordingView view;
        const int code = load_edit_file(state_, *crypter_, c.path, {.generations = {c.generation}, .view = &view}).code;
        // Accepts the contained fault as the second right answer for the file cut short. Any other
        // code still has to match the table.
        if (!length_given && c.path.filename() == "truncated" && code == kFaultAccessViolation) c.code = code;
        EXPECT_EQ(code, c.code) << c.path;
        EXPECT_FALSE(state_.has_file());
        EXPECT_EQ(state_.PlayerCount, 0);
        EXPECT_TRUE(state_.Players.empty());
        EXPECT_TRUE(state_.Teams.empty());
        // The version is that of the attempt that failed, not of the good file loaded before it:
        // 20 in the case of the other generation.
        EXPECT_EQ(state_.GameVersion, c.generation);
        EXPECT_TRUE(state_.BackupPending);
        // Compares just the last event, as the ones before it depend on how far the load came. The
        // word failed has 6 letters, so with code 8 the last 7 characters are compared.
        EXPECT_EQ(view.events.substr(view.events.size() - 6 - std::to_string(c.code).size()), "failed" + std::to_string(c.code));
        // With no file loaded there is nothing to save, so the save has to fail instead of writing
        // an empty file.
        EXPECT_FALSE(save_edit_file(state_, *crypter_, folder_ / "out").saved);
    }
    EXPECT_EQ(load_failure_message(8),
              "File loading failed with code 8.\nThe EDIT file may be from a different PES version or may be malformed.");
}

// Bytes after the last section are allowed: the file loads, and a save keeps
// them. A library that does not give the payload's length leaves the program
// only the records' extent, and it keeps the bytes after it itself.
TEST_F(EditFileTest, BytesAfterTheLastSectionLoadAndSurviveASave) {
    std::vector<std::uint8_t> payload = fixtures::build_payload(small_league());
    const std::size_t records = payload.size();
    // The 100 bytes all differ from one another, so a tail that was shifted, cut or filled with
    // zeros would be noticed.
    for (int k = 0; k < 100; ++k) payload.push_back(static_cast<std::uint8_t>(k ^ 0xA5));
    const bool length_given = crypter_->set_for(21).payload_length != nullptr;
    ASSERT_EQ(load_edit_file(state_, *crypter_, write_file(payload, 21, "trailing"), {.generations = {21}}).code, 0);
    // Without a length from the library the loaded payload ends with the last record, and the 100
    // bytes are not part of it.
    EXPECT_EQ(state_.PayloadLength, length_given ? payload.size() : records);
    state_.Players[2].atk = 66;
    state_.Players[2].modified = 1;
    ASSERT_TRUE(save_edit_file(state_, *crypter_, folder_ / "saved").saved);

    EditorState saved;
    ASSERT_EQ(load_edit_file(saved, *crypter_, folder_ / "saved", {.generations = {21}}).code, 0);
    EXPECT_EQ(saved.Players[2].atk, 66);
    const MutablePayload after = loaded_payload(saved);
    // The length has to survive the save too, otherwise the comparison below would run past the
    // end of the shorter payload.
    ASSERT_EQ(after.size(), state_.PayloadLength);
    if (length_given) {
        // Starts at the end of the records, since the edit changed a byte before it.
        EXPECT_TRUE(std::equal(payload.begin() + static_cast<std::ptrdiff_t>(records), payload.end(),
                               after.begin() + static_cast<std::ptrdiff_t>(records)));
    }
    // The records' bytes are the loaded payload's with the edit encoded: the same file saved again is the same.
    ASSERT_TRUE(save_edit_file(saved, *crypter_, folder_ / "again").saved);
    EXPECT_EQ(file_bytes(folder_ / "again"), file_bytes(folder_ / "saved"));
    release_file(saved, *crypter_);
}

TEST_F(EditFileTest, ALibraryWithOnlyTheRequiredExportsLoadsAndSavesTheSame) {
    // Without decrypt_in_place both states would be loaded in the same way and there would be
    // nothing to compare.
    if (!crypter_->set_for(21).decrypt_in_place) GTEST_SKIP() << "compares our library's two ways of decrypting";
    const std::filesystem::path path = write_fixture(small_league());
    std::string error;
    // Leaves the optional exports unbound, so the second load has to take the way that works with
    // the required ones alone.
    const auto eight_exports = CrypterLibrary::bind(default_crypter_path(), &error, CrypterLibrary::Extras::Ignore);
    ASSERT_TRUE(eight_exports) << error;
    EditorState copied;
    ASSERT_EQ(load_edit_file(copied, *eight_exports, path, {.generations = {21}}).code, 0);
    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);

    // Ours decrypts the file's own bytes: the payload follows the 24-byte image header.
    EXPECT_EQ(loaded_payload(state_).data(), state_.FileBytes.data() + 24);
    // This way the payload lies in memory of its own, and the bytes read from the file stay apart
    // from it.
    EXPECT_NE(loaded_payload(copied).data(), copied.FileBytes.data() + 24);
    ASSERT_EQ(state_.PlayerCount, copied.PlayerCount);
    for (int k = 0; k < state_.PlayerCount; ++k) EXPECT_TRUE(state_.Players[k].equals(copied.Players[k]));

    // The same edit goes into both states, so the two saved files can be compared byte for byte.
    for (EditorState* state : {&state_, &copied}) {
        state->Players[2].atk = 77;
        state->Players[2].modified = 1;
    }
    ASSERT_TRUE(save_edit_file(state_, *crypter_, folder_ / "in_place").saved);
    ASSERT_TRUE(save_edit_file(copied, *eight_exports, folder_ / "copied").saved);
    EXPECT_EQ(file_bytes(folder_ / "in_place"), file_bytes(folder_ / "copied"));
    // Released through the library that loaded it, not through the fixture's crypter_.
    release_file(copied, *eight_exports);
}

TEST_F(EditFileTest, TheLoadedFilesHashIsOfItsBytesAsOnDisk) {
    if (!crypter_->set_for(21).decrypt_in_place) GTEST_SKIP() << "compares our library's two ways of decrypting";
    const std::filesystem::path path = write_fixture(small_league());
    const std::vector<std::uint8_t> on_disk = file_bytes(path);
    // Computed from the file before any load, so it does not depend on the code under test.
    const std::string expected = sha256_hex(on_disk);
    std::string error;
    const auto eight_exports = CrypterLibrary::bind(default_crypter_path(), &error, CrypterLibrary::Extras::Ignore);
    ASSERT_TRUE(eight_exports) << error;
    EditorState copied;
    ASSERT_EQ(load_edit_file(copied, *eight_exports, path, {.generations = {21}}).code, 0);
    EXPECT_EQ(loaded_file_sha256(copied, path), expected);
    release_file(copied, *eight_exports);

    // Decrypting in place overwrites the encrypted bytes in memory, so the hash of the file on
    // disk can no longer be taken from that buffer as it stands.
    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);  // decrypted in place
    EXPECT_EQ(loaded_file_sha256(state_, path), expected);
    // Replaced since the load (a header byte differs): no hash for bytes that were not checked.
    std::vector<std::uint8_t> changed = on_disk;
    // Flips one bit within the 24-byte image header. The size stays the same, so a comparison of
    // sizes would not notice the change.
    changed[9] ^= 1;
    ASSERT_TRUE(write_file_atomically(path, changed, &error)) << error;
    // An empty string stands for no hash. Returning the new file's hash would tie the loaded
    // records to bytes they did not come from.
    EXPECT_EQ(loaded_file_sha256(state_, path), "");
}

TEST_F(EditFileTest, ReadingGivesTheRecordsALoadGivesAndKeepsNothingToSave) {
    // In the small league players 1 to 4 are in squads, and T0, T3 and T7 are shown, which gives 4
    // and 3. The 3000 players fill 75 teams of 40, so the last one is at team 74, slot 39: 74 * 40
    // + 39 = 2999, its index.
    const struct {
        const char* what;
        EditFixture fixture;
        int players, listed, teams, shown_teams;
        std::u16string second_name;
        int last_team, last_slot;  // where the last player is listed
    } cases[] = {
        {"small league", small_league(), 6, 4, 8, 3, u"P2", -1, 0},
        // Large enough that the payload is handed back in steps while it is read.
        {"3000 players", fixtures::full_size_league(21, 3000), 3000, 3000, 766, 75, u"Player 2", 74, 39},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = write_fixture(c.fixture);
        EditorState read;
        // With keep_file off the records are decoded and the file's memory is given up. The hash
        // has to be asked for here, as no file bytes remain to compute it from later.
        const LoadResult result = load_edit_file(read, *crypter_, path, {.generations = {21}, .keep_file = false, .hash = true});
        ASSERT_EQ(result.code, 0) << c.what;
        const std::string& sha = result.sha256;
        // The state counts as having no file even though its records are filled in, so it can be
        // looked at but not saved.
        EXPECT_FALSE(read.has_file()) << c.what;
        EXPECT_TRUE(read.FileBytes.empty()) << c.what;
        EXPECT_EQ(sha, sha256_hex(file_bytes(path))) << c.what;
        EXPECT_EQ(read.GameVersion, 21);
        ASSERT_EQ(read.PlayerCount, c.players) << c.what;
        ASSERT_EQ(read.TeamCount, c.teams) << c.what;
        int listed = 0;
        // shown is 0 or 1, so the sum is the number of players in a squad.
        for (const PlayerEntry& player : read.Players) listed += player.shown;
        int shown_teams = 0;
        for (const TeamEntry& team : read.Teams) shown_teams += team.shown;
        EXPECT_EQ(listed, c.listed) << c.what;
        EXPECT_EQ(shown_teams, c.shown_teams) << c.what;
        EXPECT_EQ(read.Players[1].player_id, 2u) << c.what;
        EXPECT_EQ(text16_view(read.Players[1].name, 61), c.second_name) << c.what;
        EXPECT_EQ(read.Players.back().team_index, c.last_team) << c.what;
        EXPECT_EQ(read.Players.back().squad_slot, c.last_slot) << c.what;
        EXPECT_EQ(read.Index.player_by_id(3), 2) << c.what;

        // An ordinary load of the same file gives the records to compare with. It replaces
        // whatever state_ held from the case before.
        ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0) << c.what;
        EXPECT_EQ(read.PayloadLength, state_.PayloadLength) << c.what;
        for (std::size_t k = 0; k < read.Players.size(); ++k) {
            const PlayerEntry& a = read.Players[k];
            const PlayerEntry& b = state_.Players[k];
            // Compared besides equals because the team and slot come from the squad lists and not
            // from the player's own record.
            ASSERT_TRUE(a.equals(b) && a.shown == b.shown && a.team_index == b.team_index && a.squad_slot == b.squad_slot)
                << c.what << ", player " << k;
        }
        for (std::size_t k = 0; k < read.Teams.size(); ++k)
            ASSERT_TRUE(read.Teams[k].equals(state_.Teams[k])) << c.what << ", team " << k;
    }
}

TEST_F(EditFileTest, ReadingCanKeepJustTheWantedPlayersDecodedInFull) {
    // PES16 keeps the appearance in a section of its own, PES21 in the record.
    for (const int generation : {16, 21}) {
        const std::filesystem::path path = write_fixture(fixtures::demo_league(generation));
        EditorState whole;
        ASSERT_EQ(load_edit_file(whole, *crypter_, path, {.generations = {generation}, .keep_file = false}).code, 0) << generation;
        // Picks players by id. It is handed over by address in the request, so it is a named
        // object that lasts until the load has returned.
        const PlayerKeep keep = [](const PlayerEntry& player) {
            return player.player_id == 100002 || player.player_id == 100722 || player.player_id == 190001;
        };
        EditorState kept;
        const LoadResult result = load_edit_file(
            kept, *crypter_, path, {.generations = {generation}, .keep_file = false, .keep_players = &keep, .hash = true});
        ASSERT_EQ(result.code, 0) << generation;
        EXPECT_EQ(result.sha256, sha256_hex(file_bytes(path)));
        // Both the count and the array cover the kept players alone, with no gaps where others
        // were left out.
        ASSERT_EQ(kept.PlayerCount, 3) << generation;
        ASSERT_EQ(kept.Players.size(), 3u) << generation;
        const std::uint32_t ids[] = {100002, 100722, 190001};  // in file order
        for (std::size_t k = 0; k < 3; ++k) {
            const PlayerEntry& a = kept.Players[k];
            // Found by id, because a kept player's position differs from the one in the whole
            // file.
            const PlayerEntry& b = whole.Players[static_cast<std::size_t>(whole.Index.player_by_id(ids[k]))];
            EXPECT_EQ(a.player_id, ids[k]) << generation;
            // The team index can be compared directly because all the teams are kept, in their old
            // order.
            EXPECT_TRUE(a.equals(b) && a.shown == b.shown && a.team_index == b.team_index && a.squad_slot == b.squad_slot)
                << generation << ", player " << ids[k];
            EXPECT_EQ(a.physique[13], 7) << generation;  // the appearance, decoded
            // The index has to point into the shortened array: the three ids are at 0, 1 and 2,
            // whatever their place in the file.
            EXPECT_EQ(kept.Index.player_by_id(ids[k]), static_cast<int>(k)) << generation;
        }
        // An id that was not kept is answered with -1 and not with its old position, which could
        // lie outside the array.
        EXPECT_EQ(kept.Index.player_by_id(100003), -1) << generation;
        ASSERT_EQ(kept.TeamCount, 8) << generation;
        // Keeping few players must not change the teams, whose squads still list players that were
        // left out.
        for (std::size_t t = 0; t < 8; ++t) EXPECT_TRUE(kept.Teams[t].equals(whole.Teams[t])) << generation << ", team " << t;
        release_file(whole, *crypter_);
        release_file(kept, *crypter_);
    }
}

TEST_F(EditFileTest, ReadingFailsAsLoadingDoesAndLeavesNoRecords) {
    const std::filesystem::path path = write_fixture(small_league());
    // Three stages at which a read can fail: opening the file, decrypting it and finding a codec
    // for the generation.
    const struct {
        const char* what;
        int generation;
        std::filesystem::path file;
        int code;
    } cases[] = {
        {"missing", 21, folder_ / "missing", kLoadFileUnreadable},
        {"another generation's key", 20, path, kLoadDecryptFailed},
        {"no codec", 15, path, kLoadNoCodec},
    };
    for (const auto& c : cases) {
        EditorState state;
        const LoadRequest reading{.generations = {21}, .keep_file = false, .hash = true};
        // Fills the state first, so the checks below show that the failing read removed the
        // earlier records.
        ASSERT_EQ(load_edit_file(state, *crypter_, path, reading).code, 0) << c.what;
        LoadRequest failing = reading;
        // Differs from the request that worked in the generation alone, so the failure comes from
        // the generation or the file and not from another option.
        failing.generations = {c.generation};
        const LoadResult result = load_edit_file(state, *crypter_, c.file, failing);
        EXPECT_EQ(result.code, c.code) << c.what;
        const std::string& sha = result.sha256;
        EXPECT_TRUE(state.Players.empty() && state.Teams.empty()) << c.what;
        EXPECT_EQ(state.PlayerCount + state.TeamCount, 0) << c.what;
        // The index is emptied along with the records. A stale entry would lead to a player that
        // is no longer there.
        EXPECT_EQ(state.Index.player_by_id(1), -1) << c.what;
        // No hash, even where the file could be read and just its decryption failed.
        EXPECT_EQ(sha, "") << c.what;
    }
}

TEST_F(EditFileTest, BoundedReadsRefuseLargerFilesWithoutReadingThem) {
    // The limit itself is allowed: 14325 bytes pass and 14326 do not. An empty file is a success
    // with no bytes, not an unreadable one.
    struct Case { std::uintmax_t size; std::size_t limit; ReadOutcome outcome; };
    const Case cases[] = {
        {14325, 14325, ReadOutcome::Ok},  // the largest squad settings file
        {14326, 14325, ReadOutcome::TooLarge},
        {5'000'000'000ull, 14325, ReadOutcome::TooLarge},
        {0, 14325, ReadOutcome::Ok},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes;
        // The name is used again in each round. Opening it for writing empties the file before it
        // gets its new size.
        EXPECT_EQ(read_file_bounded(sparse_file("f", c.size), c.limit, bytes), c.outcome) << c.size;
        if (c.outcome == ReadOutcome::Ok) {
            EXPECT_EQ(bytes.size(), c.size);
        } else {
            // A capacity of 0 means the vector was not grown, so the size was checked before
            // memory was set aside, even for the 5 GB file.
            EXPECT_EQ(bytes.capacity(), 0u);  // nothing allocated for it
        }
    }
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(read_file_bounded(folder_ / "missing", 100, bytes), ReadOutcome::Unreadable);
    EXPECT_EQ(read_file_bounded(folder_.path(), 100, bytes), ReadOutcome::Unreadable);  // a folder
    // The squad lists take 766 * 628 = 481048 bytes after offset 10524800, which makes 11005848 in
    // all.
    EXPECT_EQ(max_edit_payload_size(), 10524800u + 766u * 628u);
}

TEST_F(EditFileTest, SavingWritesEditsAndKeepsEverythingElse) {
    const std::filesystem::path path = write_fixture(small_league());
    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);
    // A copy and not a view, because the save may encode the edit into the loaded payload itself.
    const std::vector<std::uint8_t> before(loaded_payload(state_).begin(), loaded_payload(state_).end());
    state_.Players[2].atk = 99;
    state_.Players[2].modified = 1;
    ASSERT_TRUE(save_edit_file(state_, *crypter_, path).saved);

    EditorState reloaded;
    ASSERT_EQ(load_edit_file(reloaded, *crypter_, path, {.generations = {21}}).code, 0);
    EXPECT_EQ(reloaded.Players[2].atk, 99);
    const MutablePayload after = loaded_payload(reloaded);
    ASSERT_EQ(after.size(), before.size());
    // Player records of 312 bytes start at offset 124, so the third one is at 124 + 624 = 748 and
    // its atk byte at 762.
    const std::size_t record = 124 + 2 * 312;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == record + 14) continue;  // atk lives in byte 14 (bits 0..6)
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    // The mask takes the low 7 bits, which hold values up to 127. The top bit is not part of atk.
    EXPECT_EQ(after[record + 14] & 0x7F, 99);
    release_file(reloaded, *crypter_);
}

TEST_F(EditFileTest, BackupIsMadeOncePerLoadBeforeTheFirstOverwrite) {
    const std::filesystem::path path = write_fixture(small_league());
    const std::vector<std::uint8_t> original = file_bytes(path);
    std::filesystem::path backup = path;
    // Appends to the file name itself. The operator /= would name an entry inside a folder called
    // EDIT.
    backup += ".BACKUP";

    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);
    state_.Players[0].modified = 1;
    state_.Players[0].atk = 50;
    const SaveOutcome first = save_edit_file(state_, *crypter_, path);
    ASSERT_TRUE(first.saved);
    EXPECT_TRUE(first.backup_made);
    EXPECT_EQ(file_bytes(backup), original);
    EXPECT_FALSE(state_.BackupPending);

    const std::vector<std::uint8_t> saved_once = file_bytes(path);
    // The modified flag is not set again, yet the file has to change below, so the flag must still
    // count after the first save.
    state_.Players[0].atk = 51;
    // A second backup would replace the original with the file saved a moment ago, and the state
    // from before the edits would be lost.
    EXPECT_FALSE(save_edit_file(state_, *crypter_, path).backup_made);
    EXPECT_EQ(file_bytes(backup), original);  // the second save leaves it alone
    EXPECT_NE(file_bytes(path), saved_once);

    // A save to a new path makes no backup and leaves the flag for a later overwrite.
    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);
    const std::filesystem::path fresh = folder_ / "fresh";
    EXPECT_FALSE(save_edit_file(state_, *crypter_, fresh).backup_made);
    EXPECT_TRUE(state_.BackupPending);
    // The file exists now, from the save just before, so this is the first overwrite since the
    // load and the pending backup is made.
    EXPECT_TRUE(save_edit_file(state_, *crypter_, fresh).backup_made);
}

TEST_F(EditFileTest, FailedSaveLeavesTargetAndBackupAsTheyWere) {
    const std::filesystem::path path = write_fixture(small_league());
    ASSERT_EQ(load_edit_file(state_, *crypter_, path, {.generations = {21}}).code, 0);
    state_.Players[0].modified = 1;

    // The folder does not exist: nothing can be written.
    const SaveOutcome no_folder = save_edit_file(state_, *crypter_, folder_ / "absent" / "EDIT");
    EXPECT_FALSE(no_folder.saved);
    EXPECT_FALSE(no_folder.error.empty());
    // Nothing was backed up, so the flag has to stay set for the next try.
    EXPECT_TRUE(state_.BackupPending);

    // The target is a folder: the image is written but cannot replace it.
    const std::filesystem::path blocked = folder_ / "blocked";
    // The inner folder makes the target non-empty, so it cannot quietly be replaced, and it shows
    // afterwards that the contents were left alone.
    std::filesystem::create_directories(blocked / "inside");
    const SaveOutcome replaced = save_edit_file(state_, *crypter_, blocked);
    EXPECT_FALSE(replaced.saved);
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_TRUE(state_.BackupPending);
    std::size_t leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        // Adds 1 for each name that contains .saving- and 0 for the others.
        leftovers += entry.path().filename().string().find(".saving-") != std::string::npos;
    }
    EXPECT_EQ(leftovers, 0u);
}

TEST_F(EditFileTest, AWriteThatFailsWithoutAnErrorTextWantedStillFailsSafely) {
    const std::filesystem::path target = folder_ / "no-such-folder" / "out.squad";
    // The null pointer says that no text is wanted. The path that reports the failure has to check
    // for it before writing one, and false still tells the caller.
    EXPECT_FALSE(write_file_atomically(target, {1, 2, 3}, nullptr));
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace fe

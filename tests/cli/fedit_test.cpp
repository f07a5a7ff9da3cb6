// fedit end to end: the built program on encrypted fixture files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>

#include "cli/command.h"
#include "edit_io/edit_file.h"
#include "tests/support/crypter_test.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

using fixtures::ProgramResult;

using fixtures::text_mode;

// The program lies beside the test runner (under Wine: fedit.exe).
std::filesystem::path fedit_path() {
#if defined(_WIN32)
    return executable_folder() / "fedit.exe";
#else
    return executable_folder() / "fedit";
#endif
}

// Each test here starts with a freshly encrypted PES21 file of three players and two teams;
// payload_ holds the plain bytes it was made from. The usual path is to run fedit as a separate
// process, decrypt the result with fedit again, and compare it with a copy of payload_ edited by
// hand, so a bit changed by mistake shows wherever it lies.
class FeditTest : public fixtures::CrypterTest {
protected:
    void SetUp() override {
        // A fatal assertion leaves just the function it stands in. Without this wrapper a failed
        // base SetUp would return here, and crypter_ would be dereferenced below although it may
        // not have been set.
        ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp());
        fixtures::EditFixture f;
        f.generation = 21;
        f.players = {fixtures::make_player(1, u"Ann"), fixtures::make_player(2, u"Bo"), fixtures::make_player(3, u"Cy")};
        f.teams = {fixtures::make_team(10, u"Aurora", {1, 2}), fixtures::make_team(11, u"Borealis", {3})};
        payload_ = fixtures::build_payload(f, 11);
        file_ = folder_ / "EDIT00000000";
        write(file_, fixtures::encrypt_payload(*crypter_, 21, payload_));
    }

    static void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::string error;
        ASSERT_TRUE(write_file_atomically(path, bytes, &error)) << error;
    }
    static void write_text(const std::filesystem::path& path, const std::string& text) {
        write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    ProgramResult fedit(const std::vector<std::string>& args) {
        return fixtures::run_program(fedit_path(), args, folder_.path());
    }

    // Goes through the program itself, naming the generation. It returns a value, so a failed run
    // can be recorded with EXPECT but cannot end the test. The output stays behind as payload.bin
    // until the next call, and APayloadLongerThanItsSectionsDecryptsAndEncryptsBack feeds it to
    // encrypt from there.
    std::vector<std::uint8_t> decrypted(const std::filesystem::path& path) {
        const std::filesystem::path out = folder_ / "payload.bin";
        EXPECT_EQ(fedit({"decrypt", "--pes", "21", path.string(), "-o", out.string()}).exit_code, 0);
        std::vector<std::uint8_t> bytes;
        read_whole_file(out, bytes);
        return bytes;
    }

    std::vector<std::uint8_t> decrypted_detecting(const std::filesystem::path& path) {
        const std::filesystem::path out = folder_ / "detected.bin";
        EXPECT_EQ(fedit({"decrypt", path.string(), "-o", out.string()}).exit_code, 0);
        std::vector<std::uint8_t> bytes;
        read_whole_file(out, bytes);
        return bytes;
    }

    std::vector<std::uint8_t> payload_;
    std::filesystem::path file_;
};

TEST_F(FeditTest, InfoReportsCountsAndPayloadSize) {
    const ProgramResult r = fedit({"info", "--pes", "21", file_.string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, text_mode("generation: PES21\nplayers: 3\nlisted players: 3\nteams: 2\nshown teams: 2\n" +
                               payload_bytes_line(payload_.size())));
}

TEST_F(FeditTest, DumpPrintsSelectedRecordsFieldByField) {
    const ProgramResult r = fedit({"dump", "--pes", "21", file_.string(), "--player", "2", "--team", "11"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The ordered variant keeps the keys as they stand in the text. Plain nlohmann::json sorts
    // them by name, and the check of the first key below would then say nothing about the printed
    // order.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(doc["game_version"], 21);
    // doc is const, and indexing a const JSON array past its end is undefined, so the sizes are
    // asserted before the elements are read. One element in each also shows that the selection
    // worked, as the file has three players and two teams.
    ASSERT_EQ(doc["players"].size(), 1u);
    ASSERT_EQ(doc["teams"].size(), 1u);
    const auto& player = doc["players"][0];
    EXPECT_EQ(player.begin().key(), "nationality");  // declaration order
    EXPECT_EQ(player["player_id"], 2);
    EXPECT_EQ(player["name"], "Bo");
    EXPECT_EQ(player["skills"].size(), 41u);
    // Both positions count from zero: Bo's team Aurora is the first in the fixture, and Bo stands
    // second in its squad {1, 2}.
    EXPECT_EQ(player["team_index"], 0);
    EXPECT_EQ(player["squad_slot"], 1);
    EXPECT_EQ(doc["teams"][0]["team_name"], "Borealis");
    EXPECT_EQ(doc["teams"][0]["squad_ids"][0], 3);
}

TEST_F(FeditTest, ApplyChangesExactlyThePatchedBitsAndBacksUp) {
    write_text(folder_ / "patch.json", R"({"players": [{"player_id": 2, "atk": 90, "name": "Bea"}],
                                           "teams": [{"team_id": 11, "color1_r": 200}]})");
    const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // 200 does not fit the 6 stored bits: written masked, with a warning.
    EXPECT_NE(r.err.find("color1_r of 11 is 200, stored in 6 bits as 8"), std::string::npos) << r.err;
    std::filesystem::path backup = file_;
    backup += ".BACKUP";
    EXPECT_TRUE(std::filesystem::exists(backup));

    const std::vector<std::uint8_t> after = decrypted(file_);
    ASSERT_EQ(after.size(), payload_.size());
    std::vector<std::uint8_t> expected = payload_;
    // The player records begin at 124 and take 312 bytes each, so passing one of them lands on Bo
    // at 436.
    const std::size_t player = 124 + 312;
    // Bit 7 of this byte lies outside atk, so the mask 0x80 carries it over and the low seven bits
    // alone are replaced. 90 fits, as seven bits hold up to 127.
    expected[player + 14] = static_cast<std::uint8_t>((expected[player + 14] & 0x80) | 90);  // atk: bits 14.0-14.6
    expected[player + 31] |= 0x80;                                                           // edited_flag at 31.7
    const char bea[] = "Bea";
    // Four bytes are copied for three letters: the terminator goes along, so the name ends after
    // "Bea" whatever stood there.
    std::copy(bea, bea + 4, expected.begin() + static_cast<long>(player + 54));
    // The teams begin where 30000 player records of 312 bytes would end: 124 + 30000 * 312 =
    // 9360124. Adding 588 passes the first team, Aurora, and lands on Borealis.
    const std::size_t team = 9360124 + 588;
    // 200 is 3 * 64 + 8, so its low six bits are 8. They sit in bits 2 to 7 of the byte, hence the
    // shift, and 0x03 keeps the two bits below them.
    expected[team + 22] = static_cast<std::uint8_t>((expected[team + 22] & 0x03) | (8 << 2));  // color1_r at 22.2
    // Only a name or abbreviation change sets team_flag (23.6): a colour change leaves it.
    for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], expected[i]) << "byte " << i;
}

// A patch with "team_id" sets its fields on each member whose fields equal
// its "where": here both Aurora members are 180 cm, only one is named Bo,
// and Borealis's 180 cm player is not a member.
TEST_F(FeditTest, ApplyWhereSetsTheFieldsOfEveryMatchingMember) {
    write_text(folder_ / "patch.json", R"({"players": [{"team_id": 10, "where": {"height": 180}, "atk": 91},
                                                       {"team_id": 10, "where": {"name": "Bo", "height": 180}, "def": 60}]})");
    const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::uint8_t> after = decrypted(file_);
    ASSERT_EQ(after.size(), payload_.size());
    std::vector<std::uint8_t> expected = payload_;
    const auto set_low7 = [&](std::size_t at, int value) {
        expected[at] = static_cast<std::uint8_t>((expected[at] & 0x80) | value);
    };
    constexpr std::size_t kFirstPlayer = 124, kPlayerBytes = 312;
    // Byte 31 is missing from the expectation, unlike for the renamed player in the test above: an
    // ability change alone leaves edited_flag as it was. Cy's record, the third, also has to stay
    // as built.
    set_low7(kFirstPlayer + 14, 91);                 // Ann's atk: bits 14.0-14.6
    set_low7(kFirstPlayer + kPlayerBytes + 14, 91);  // Bo's
    set_low7(kFirstPlayer + kPlayerBytes + 36, 60);  // Bo's def: bits 36.0-36.6
    for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], expected[i]) << "byte " << i;
}

TEST_F(FeditTest, ApplyWhereThatMatchesNobodyWritesNothing) {
    const std::vector<std::uint8_t> before = decrypted(file_);
    // A selector that finds nobody, an unknown team and a malformed selector all end in exit 2, so
    // the message is what tells them apart. Where nobody matches, it repeats the "where" object as
    // compact JSON, without the space the patch has after the colon.
    const struct {
        const char* patch;
        const char* message;
    } cases[] = {
        {R"({"players": [{"team_id": 10, "where": {"height": 185}, "atk": 91}]})",
         R"(no player of team 10 has {"height":185})"},
        {R"({"players": [{"team_id": 11, "where": {"name": "Ann"}, "atk": 91}]})", R"(no player of team 11 has {"name":"Ann"})"},
        {R"({"players": [{"team_id": 99, "atk": 91}]})", "no team with ID 99"},
        {R"({"players": [{"team_id": 10, "player_id": 1, "atk": 91}]})", "not both"},
        {R"({"players": [{"team_id": 10, "where": {"tallness": 180}, "atk": 91}]})", "unknown player field \"tallness\""},
        {R"({"players": [{"team_id": 10, "where": [180], "atk": 91}]})", "must be an object"},
    };
    for (const auto& c : cases) {
        write_text(folder_ / "patch.json", c.patch);
        const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string()});
        EXPECT_EQ(r.exit_code, 2) << c.patch;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Checked once after the loop: the file is not rebuilt between the cases, so a write made by
    // one of them would still show here.
    EXPECT_EQ(decrypted(file_), before);
}

// An ability outside 40..99 is written as given, with a warning.
TEST_F(FeditTest, ApplyWarnsOfAnAbilityOutsideItsRange) {
    // 30 fits the seven stored bits, so the warning is about the range and not about storage. 99
    // is the upper bound itself and must give no warning.
    write_text(folder_ / "patch.json", R"({"players": [{"player_id": 2, "atk": 30}, {"player_id": 3, "atk": 99}]})");
    const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string(), "-o",
                                   (folder_ / "out").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("warning: atk of 2 is 30, outside the abilities' 40..99"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("atk of 3"), std::string::npos) << r.err;
}

TEST_F(FeditTest, BadPatchesWriteNothing) {
    const std::vector<std::uint8_t> before = decrypted(file_);
    // 256 is one more than uint8 holds, and skills gets one element where a dump shows 41. In the
    // sixth patch the first record is valid and the second is not, so the unchanged file shows
    // that a patch is saved whole or not at all.
    const char* patches[] = {
        R"({"players": [{"player_id": 99, "atk": 90}]})",   // unknown ID
        R"({"players": [{"player_id": 2, "attack": 90}]})", // unknown field
        R"({"players": [{"player_id": 2, "atk": "90"}]})",  // wrong type
        R"({"players": [{"player_id": 2, "atk": 256}]})",   // outside uint8
        R"({"players": [{"player_id": 2, "skills": [1]}]})",
        R"({"players": [{"player_id": 2, "atk": 90}, {"player_id": 3, "shown": 0}]})",  // bookkeeping
        R"({"teams": [{"team_id": 11, "team_abbr": "LONG"}]})",
        R"({"coaches": []})",
        R"(not json)",
    };
    for (const char* patch : patches) {
        write_text(folder_ / "patch.json", patch);
        const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string()});
        EXPECT_EQ(r.exit_code, 2) << patch;
        EXPECT_FALSE(r.err.empty()) << patch;
    }
    EXPECT_EQ(decrypted(file_), before);
    std::filesystem::path backup = file_;
    backup += ".BACKUP";
    EXPECT_FALSE(std::filesystem::exists(backup));
}

// Puts all opening marks before all closing ones: nested(2, "[", "]") gives "[[]]". Nothing goes
// between them, so a caller whose innermost level needs a value has to insert it.
std::string nested(int levels, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// Patches are outside input: each of these is refused with exit 2 and a
// message that says why, and the file is left as it was.
TEST_F(FeditTest, HostilePatchesAreRefusedWithExit2) {
    const std::vector<std::uint8_t> before = decrypted(file_);
    // With the first element, which the patch spells out, this makes fourteen, the same length as
    // in the patch that ValuesAtTheEdgeOfTheirTypeAreTaken expects to be accepted. The value of
    // that first element is then the one thing at fault.
    const std::string zeros13 = ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    // The strings are owned because several patches are put together at run time; a pointer into
    // such a temporary would dangle once the array is initialised.
    struct Case {
        std::string patch;
        std::string message;
    };
    // 65 and 64 stand on either side of the limit: 64 levels pass the depth check and fail
    // afterwards for not being an object. A parser that recurses once per level could run out of
    // stack on the 100000-level texts. In the object form the opening mark {"a": is five
    // characters long, so position 100000 * 5 lies just after the last of them, and the 0 inserted
    // there becomes the innermost value.
    const Case cases[] = {
        {nested(65, "[", "]"), "is nested deeper than 64 levels"},
        {nested(64, "[", "]"), "the patch must be a JSON object"},  // 64 levels are still parsed
        {nested(100000, "[", "]"), "is nested deeper than 64 levels"},
        {nested(100000, "{\"a\":", "}").replace(100000 * 5, 0, "0"), "is nested deeper than 64 levels"},
        {R"({"players": [{"player_id": 2, "physique": [18446744073709551615)" + zeros13 + "}]}",
         "field \"physique\" expects array elements of a 32-bit signed integer"},
        {R"({"players": [{"player_id": 2, "boots_id": 4294967296}]})", "field \"boots_id\" expects an integer from 0 to 4294967295"},
        {R"({"players": [{"player_id": 2, "boots_id": 9223372036854775808}]})", "expects an integer from 0 to 4294967295"},
        {R"({"players": [{"player_id": 2, "atk": 90.0}]})", "field \"atk\" expects an integer from 0 to 255"},
        {R"({"players": [{"player_id": 2, "atk": 9e1}]})", "field \"atk\" expects an integer from 0 to 255"},
        {R"({"players": [{"player_id": 2, "name": "a\u0000b"}]})", "field \"name\" cannot hold a NUL character"},
        {R"({"players": [{"player_id": 4294967298, "atk": 1}]})", "every patch needs an integer \"player_id\""},
        {R"({"players": []} trailing)", "is not valid JSON"},
    };
    const std::string patch = (folder_ / "patch.json").string();
    // Several numbers would turn into acceptable ones if they were merely cut to 32 bits:
    // 4294967298 is 2^32 + 2 and would name Bo, 4294967296 would become 0, and
    // 18446744073709551615 would become -1. The range therefore has to be checked before
    // narrowing. 90.0 and 9e1 equal 90 but are floating-point numbers to the JSON parser.
    for (const Case& c : cases) {
        write_text(patch, c.patch);
        const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), patch});
        EXPECT_EQ(r.exit_code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // A folder, and a file larger than any patch (sparse: refused unread).
    const ProgramResult folder = fedit({"apply", "--pes", "21", file_.string(), folder_.path().string()});
    EXPECT_EQ(folder.exit_code, 2);
    EXPECT_NE(folder.err.find("is a folder, not a patch file"), std::string::npos) << folder.err;
    // resize_file needs an existing file, so a small one is written first and then grown to
    // 67108865 bytes, one more than 64 * 2^20.
    write_text(patch, "{}");
    std::filesystem::resize_file(patch, (std::uintmax_t{64} << 20) + 1);
    const ProgramResult large = fedit({"apply", "--pes", "21", file_.string(), patch});
    EXPECT_EQ(large.exit_code, 2);
    EXPECT_NE(large.err.find("is larger than a patch can be (64 MB)"), std::string::npos) << large.err;

    EXPECT_EQ(decrypted(file_), before);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".BACKUP"));
}

// The limits of a field's type are values like any other.
TEST_F(FeditTest, ValuesAtTheEdgeOfTheirTypeAreTaken) {
    write_text(folder_ / "patch.json", R"({"players": [{"player_id": 2, "boots_id": 4294967295,
        "physique": [-2147483648, 2147483647, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]}]})");
    const ProgramResult r = fedit({"apply", "--pes", "21", file_.string(), (folder_ / "patch.json").string(), "-o",
                                   (folder_ / "out").string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // The file keeps fewer bits than the in-memory types: the warning shows the value as taken.
    EXPECT_NE(r.err.find("boots_id of 2 is 4294967295, stored in"), std::string::npos) << r.err;
    // A signed field's value is shown signed, and what the file keeps of its bits.
    EXPECT_NE(r.err.find("physique[0] of 2 is -2147483648, stored in 4 bits as 0"), std::string::npos) << r.err;
    // What is kept are the low four bits. 2147483647 is 0x7FFFFFFF, whose low four are all ones,
    // giving 15; -2147483648 is 0x80000000, whose low four are zero, giving the 0 above.
    EXPECT_NE(r.err.find("physique[1] of 2 is 2147483647, stored in 4 bits as 15"), std::string::npos) << r.err;
}

// A payload may carry bytes after its last section: a full-size PES21 league
// (its sections end at 11005848) with one byte more decrypts and encrypts back.
TEST_F(FeditTest, APayloadLongerThanItsSectionsDecryptsAndEncryptsBack) {
    std::vector<std::uint8_t> payload = fixtures::build_payload(fixtures::full_size_league(21, 100));
    ASSERT_EQ(payload.size(), 11005848u);
    payload.push_back(0x42);
    const std::filesystem::path file = folder_ / "FULL";
    write(file, fixtures::encrypt_payload(*crypter_, 21, payload));
    // payload_length is null when the library does not offer it. The extra byte is then expected
    // to be dropped, and decrypt gives 11005848 bytes instead of 11005849.
    const bool length_given = crypter_->set_for(21).payload_length != nullptr;
    // Without the library's length, only the records' extent is known.
    const std::vector<std::uint8_t> expected(payload.begin(), payload.end() - (length_given ? 0 : 1));
    const std::vector<std::uint8_t> raw = decrypted(file);
    // Comparing inside EXPECT_TRUE makes a failure print the size instead of the elements.
    EXPECT_TRUE(raw == expected) << raw.size();
    std::vector<std::string> encrypt = {"encrypt", "--pes", "21", (folder_ / "payload.bin").string(), "-o",
                                        (folder_ / "again").string()};
    // set_payload is null when the library does not export it; encrypt then has to be given an
    // existing file through --like.
    if (!crypter_->set_for(21).set_payload) encrypt.insert(encrypt.end(), {"--like", file.string()});
    const ProgramResult run = fedit(encrypt);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // The encrypted files are compared, not their payloads, so whatever lies outside the payload
    // has to come back the same too.
    EXPECT_EQ(fixtures::bytes_of(folder_ / "again"), fixtures::bytes_of(file));
}

TEST_F(FeditTest, EncryptRoundTripAndExitCodes) {
    write(folder_ / "raw.bin", payload_);
    // A library with only the contract's exports encrypts through a file like the payload.
    std::vector<std::string> encrypt = {"encrypt", "--pes", "21", (folder_ / "raw.bin").string(), "-o",
                                        (folder_ / "again").string()};
    if (!crypter_->set_for(21).set_payload) encrypt.insert(encrypt.end(), {"--like", file_.string()});
    EXPECT_EQ(fedit(encrypt).exit_code, 0);
    EXPECT_EQ(decrypted(folder_ / "again"), payload_);
    EXPECT_EQ(fedit({"encrypt", "--pes", "21", (folder_ / "raw.bin").string(), "--like", file_.string(), "-o",
                     (folder_ / "like").string()}).exit_code, 0);
    EXPECT_EQ(decrypted(folder_ / "like"), payload_);

    const ProgramResult wrong = fedit({"info", "--pes", "20", file_.string()});
    // A file of another generation is a load failure, exit 3, found when the file is opened. The
    // 15 below is refused as an argument, exit 2, and so is a missing patch file further down.
    EXPECT_EQ(wrong.exit_code, 3);
    EXPECT_EQ(wrong.err, text_mode("File loading failed with code 4.\nThe EDIT file may be from a different PES version or may be malformed.\n"));
    EXPECT_EQ(fedit({"info", "--pes", "15", file_.string()}).exit_code, 2);
    // Without --pes the generation is detected; a raw payload cannot tell it.
    const ProgramResult detected = fedit({"info", file_.string()});
    EXPECT_EQ(detected.exit_code, 0);
    EXPECT_EQ(detected.out.rfind(text_mode("generation: PES21\n"), 0), 0u) << detected.out;
    EXPECT_EQ(decrypted_detecting(file_), payload_);
    EXPECT_EQ(fedit({"encrypt", (folder_ / "raw.bin").string(), "-o", (folder_ / "again").string()}).exit_code, 2);
    EXPECT_EQ(fedit({"apply", "--pes", "21", file_.string(), (folder_ / "absent.json").string()}).exit_code, 2);
    // The patch has to be valid, so that the exit code 4 below can come from the missing output
    // folder alone.
    write_text(folder_ / "ok.json", R"({"players": [{"player_id": 1, "atk": 70}]})");
    EXPECT_EQ(fedit({"apply", "--pes", "21", file_.string(), (folder_ / "ok.json").string(), "-o",
                     (folder_ / "no" / "such" / "folder").string()}).exit_code, 4);
}

// A file far larger than any EDIT file (sparse: it costs no disk) is a load
// failure, exit 3 with the loader's message, never "could not be written";
// on the 32-bit build it does not even fit in the address space.
TEST_F(FeditTest, AHugeFileIsALoadFailure) {
    const std::filesystem::path huge = folder_ / "HUGE";
    write_text(huge, "");
    // The wide type is needed before the shift: 3 * 2^30 is 3221225472, more than a 32-bit int can
    // hold.
    std::filesystem::resize_file(huge, std::uintmax_t{3} << 30);
    const ProgramResult r = fedit({"info", "--pes", "21", huge.string()});
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_EQ(r.err.rfind("File loading failed with code ", 0), 0u) << r.err;
}

#if !defined(_WIN32)
// Output that never arrives (a full disk behind the redirection) is not success.
TEST_F(FeditTest, OutputThatCannotBeWrittenIsExit4) {
    const std::filesystem::path err = folder_ / "err.txt";
    const std::string file = fixtures::shell_quote(file_.string());
    const struct {
        std::string command;  // and its arguments
        const char* message;
    } cases[] = {
        {"info --pes 21 " + file, "fedit info: the output could not be written\n"},
        {"check --reference " + file + " " + file, "fedit check: the output could not be written\n"},
        {"check --json --reference " + file + " " + file + " " + file, "fedit check: the output could not be written\n"},
    };
    for (const auto& c : cases) {
        // Writes to /dev/full fail as on a full disk. Short output may wait in a buffer, so the
        // failure can surface as late as the final flush, and the exit code still has to reflect
        // it. Standard error goes to a file of its own, where the message can arrive.
        const std::string command = fixtures::shell_quote(fedit_path().string()) + " " + c.command + " >/dev/full 2>" +
                                    fixtures::shell_quote(err.string());
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, and WEXITSTATUS has a meaning only
        // after WIFEXITED has confirmed a normal exit. On Linux, exit code 4 arrives as status
        // 1024.
        ASSERT_TRUE(WIFEXITED(status)) << c.command;
        EXPECT_EQ(WEXITSTATUS(status), 4) << c.command;
        EXPECT_EQ(fixtures::slurp(err), c.message) << c.command;
    }
}
#endif

// Without the crypter library no EDIT file can be read or made: every
// command exits 3 with the binding's message and leaves the file as it was.
TEST_F(FeditTest, EveryCommandWithoutTheCrypterLibraryExits3) {
    const std::string file = file_.string();
    const std::string squad = (folder_ / "team.squad").string();
    ASSERT_EQ(fedit({"squad-export", "--pes", "21", file, "--team", "10", "-o", squad}).exit_code, 0);
    write_text(folder_ / "ok.json", R"({"players": [{"player_id": 1, "atk": 70}]})");
    write(folder_ / "raw.bin", payload_);
    const std::string out = (folder_ / "out").string();
    // Keyed by command name, with the arguments that follow "--pes 21". The inputs named here are
    // made beforehand with the complete program or by the test, so that the absent library is the
    // one thing left to fail.
    const std::map<std::string, std::vector<std::string>> runs = {
        {"info", {file}},
        {"decrypt", {file, "-o", out}},
        {"encrypt", {(folder_ / "raw.bin").string(), "-o", out}},
        {"dump", {file}},
        {"apply", {file, (folder_ / "ok.json").string()}},
        {"aatf", {file}},
        {"compare", {file, file}},
        {"check", {"--reference", file, file}},
        {"squad-export", {file, "--team", "10", "-o", out}},
        {"squad-import", {file, "--team", "10", squad}},
        {"stat-update", {file, "--team", "10"}},
        {"export-tsv", {file, "-o", out}},
        {"team-op", {file, "--team", "10", "trim-squad"}},
        {"fix-database", {file}},
        {"copy-stats", {file, "--from", "1", "--to", "2"}},
        {"swap-stats", {file, "--from", "1", "--to", "2"}},
        {"boot-ids", {file, "--team", "10", "--boots", "30"}},
    };
    // A copy of fedit with no lib/ folder beside it.
    const std::filesystem::path lonely = folder_ / "lonely";
    std::filesystem::create_directories(lonely);
    std::filesystem::copy_file(fedit_path(), lonely / fedit_path().filename());
    const std::vector<std::uint8_t> before = decrypted(file_);
    for (const cli::Command& command : cli::commands()) {
        const auto run = runs.find(command.name);
        // The loop runs over the program's own command list, so a command added there without a
        // row stops the test here. The check also has to come before run->second is read, as the
        // end iterator must not be dereferenced.
        ASSERT_NE(run, runs.end()) << command.name << " needs a row here";
        std::vector<std::string> args = {command.name, "--pes", "21"};
        args.insert(args.end(), run->second.begin(), run->second.end());
        const ProgramResult r = fixtures::run_program(lonely / fedit_path().filename(), args, folder_.path());
        EXPECT_EQ(r.exit_code, 3) << command.name;
        EXPECT_EQ(r.err, text_mode("Failed to load libpesXcrypter.dll\n")) << command.name;
        EXPECT_FALSE(std::filesystem::exists(out)) << command.name;
    }
    EXPECT_EQ(decrypted(file_), before);
    EXPECT_FALSE(std::filesystem::exists(file + ".BACKUP"));
}

}  // namespace
}  // namespace fe

namespace fe {
namespace {

// fedit apply on a file of every generation changes exactly the bits of the
// edited field: atk of the second player, 7 bits at byte `atk_byte` of its record.
TEST(FeditApply, ChangesOnlyTheEditedBitsInEveryGeneration) {
    struct Generation { int pes; std::size_t players_start, record_size, atk_byte; };
    // The place of the field moves between generations: the second player's atk lies at 76 + 112 +
    // 16 = 204 in PES16 and at 124 + 312 + 14 = 450 in PES21.
    const Generation generations[] = {{16, 76, 112, 16}, {17, 120, 188, 16}, {18, 124, 188, 16},
                                      {19, 124, 188, 14}, {20, 124, 312, 14}, {21, 124, 312, 14}};
    std::string error;
    const auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
    ASSERT_TRUE(crypter) << error;
    fixtures::TempFolder folder;
    for (const Generation& g : generations) {
        fixtures::EditFixture f;
        f.generation = g.pes;
        f.players = {fixtures::make_player(1, u"Ann"), fixtures::make_player(2, u"Bo")};
        f.players[1].atk = 40;
        f.teams = {fixtures::make_team(10, u"Aurora", {1, 2})};
        const std::vector<std::uint8_t> payload = fixtures::build_payload(f, 21);
        const std::filesystem::path file = folder / ("EDIT" + std::to_string(g.pes));
        ASSERT_TRUE(write_file_atomically(file, fixtures::encrypt_payload(*crypter, g.pes, payload), &error));
        // The characters spell {"players":[{"player_id":2,"atk":99}]}. ID 2 is the second player,
        // which is why one record_size is added to find the byte below.
        ASSERT_TRUE(write_file_atomically(folder / "patch.json",
                                          std::vector<std::uint8_t>{'{', '"', 'p', 'l', 'a', 'y', 'e', 'r', 's', '"', ':', '[',
                                                                    '{', '"', 'p', 'l', 'a', 'y', 'e', 'r', '_', 'i', 'd', '"',
                                                                    ':', '2', ',', '"', 'a', 't', 'k', '"', ':', '9', '9', '}',
                                                                    ']', '}'},
                                          &error));
        const auto fedit = fedit_path();
        const auto pes = std::to_string(g.pes);
        ASSERT_EQ(fixtures::run_program(fedit, {"apply", "--pes", pes, file.string(), (folder / "patch.json").string()},
                                        folder.path()).exit_code, 0) << g.pes;
        ASSERT_EQ(fixtures::run_program(fedit, {"decrypt", "--pes", pes, file.string(), "-o", (folder / "out").string()},
                                        folder.path()).exit_code, 0);
        std::vector<std::uint8_t> after;
        ASSERT_TRUE(read_whole_file(folder / "out", after));
        std::vector<std::uint8_t> expected = payload;
        // A reference into expected, so the assignment edits the vector in place. 99 fits seven
        // bits, and the mask keeps the eighth, which is not part of atk.
        std::uint8_t& atk = expected[g.players_start + g.record_size + g.atk_byte];
        atk = static_cast<std::uint8_t>((atk & 0x80) | 99);
        EXPECT_EQ(after, expected) << "PES" << g.pes;
    }
}

}  // namespace
}  // namespace fe

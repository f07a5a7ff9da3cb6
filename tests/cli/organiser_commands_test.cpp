// The organiser's runs end to end: several files per command, detection,
// the JSON documents parsed back, and the weekly check against a reference.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "platform/file_replacement.h"
#include "support/sha256.h"
#include "tests/support/crypter_test.h"
#include "tests/support/demo_league.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
using ParsedJson = nlohmann::json;

using fixtures::clean_demo_league;
using fixtures::without_carriage_returns;

// Runs the fedit executable on EDIT files made from the demo league and checks its exit code, its
// two text streams and its parsed JSON. A test builds a league, may change one field, writes it
// encrypted to the test's folder and passes the returned path to fedit. That same path string then
// serves as the expected text, because the program names its files as they were given. The exit
// codes follow one scheme: 0 for nothing found, 1 for findings or differences, 2 for a command
// line that cannot be carried out, 3 when a file did not load.
class OrganiserCommands : public fixtures::CrypterTest {
protected:
    fixtures::ProgramResult fedit(const std::vector<std::string>& args) const {
        fixtures::ProgramResult result = fixtures::run_program(executable_folder() / "fedit", args, folder_.path());
        // Both streams lose their carriage returns, so expected text written with a bare \n also
        // matches where line ends are \r\n.
        result.out = without_carriage_returns(result.out);
        result.err = without_carriage_returns(result.err);
        return result;
    }

    std::string write(const std::string& name, const fixtures::EditFixture& league) const {
        return write_encrypted(name, league).string();
    }
    // Stores the bytes unencrypted, for input that is not an EDIT file, such as junk or a JSON
    // patch. A failed write is recorded with its message but does not end the test: a function
    // that returns a value cannot use ASSERT, so the path comes back either way.
    std::string write_bytes(const std::string& name, const std::string& bytes) const {
        std::string error;
        EXPECT_TRUE(write_file_atomically(folder_ / name, {bytes.begin(), bytes.end()}, &error)) << error;
        return (folder_ / name).string();
    }
};

TEST_F(OrganiserCommands, SeveralFilesAreReportedInOrderAroundABadOne) {
    const std::string pes16 = write("pes16", fixtures::demo_league(16));
    const std::string junk = write_bytes("junk", "not an EDIT file");
    const std::string pes19 = write("pes19", fixtures::demo_league(19));
    // Total and listed players differ by four, so a report that mixed the two counts up would not
    // match.
    const std::string counts = "players: 188\nlisted players: 184\nteams: 8\nshown teams: 8\n";

    // Three files for -j 2: the reports must still come out in argument order, with the bad file
    // in the middle keeping its place.
    const fixtures::ProgramResult info = fedit({"info", "-j", "2", pes16, junk, pes19});
    EXPECT_EQ(info.exit_code, 3);
    // The junk file keeps its heading with nothing under it, and its error goes to the other
    // stream. The blank line before the next heading separates reports, so it appears here too.
    EXPECT_EQ(info.out, "== " + pes16 + "\ngeneration: PES16\n" + counts + payload_bytes_line(5376084) + "\n== " + junk +
                            "\n\n== " + pes19 + "\ngeneration: PES19\n" + counts + payload_bytes_line(6946860));
    // An exact match, so the two good files must add nothing to the error stream.
    EXPECT_EQ(info.err, junk +
                            ": File loading failed with code 12.\nThe EDIT file may be from a different PES version "
                            "or may be malformed.\nno generation's key fits\n");

    // PES19 comes first this time, which shows that the order is that of the command line and not
    // of generation. The exit code is 1 although both files load, since two teams have errors.
    const fixtures::ProgramResult summary = fedit({"aatf", "--summary", pes19, pes16});
    EXPECT_EQ(summary.exit_code, 1);
    // Team name, tab, error count. The demo league has the same faults in both generations, so one
    // string serves for both reports.
    const std::string lines = "Aurora FC\t0\nBorealis United\t0\nCygnus Athletic\t0\nDraco Rovers\t0\n"
                              "Eridanus City\t0\nFornax Wanderers\t0\nGemini Albion\t2\nHydra Town\t2\n";
    EXPECT_EQ(summary.out, "== " + pes19 + "\n" + lines + "\n== " + pes16 + "\n" + lines);

    const fixtures::ProgramResult rosters = fedit({"export-tsv", "--stdout", pes16, pes19});
    EXPECT_EQ(rosters.exit_code, 0) << rosters.err;
    // rfind with position 0 can match only at the very start, so comparing its result with 0 is a
    // prefix test. The tests below use the same form.
    EXPECT_EQ(rosters.out.rfind("== " + pes16 + "\nAurora FC\n1\tA Player A\tGK\t", 0), 0u) << rosters.out.substr(0, 200);
    EXPECT_NE(rosters.out.find("\n== " + pes19 + "\nAurora FC\n"), std::string::npos);
    EXPECT_EQ(fedit({"export-tsv", pes16, pes19}).exit_code, 2);  // one TSV file cannot hold both
}

// Without --pes a PES16 file is tried with every newer key first; its hash is
// still that of the bytes on disk.
TEST_F(OrganiserCommands, DetectedFilesAreHashedAsTheyLieOnDisk) {
    const std::string pes16 = write("pes16", fixtures::demo_league(16));
    const std::string pes21 = write("pes21", fixtures::demo_league(21));
    const fixtures::ProgramResult run = fedit({"info", "--json", pes16, pes21});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    const ParsedJson document = ParsedJson::parse(run.out);
    ASSERT_EQ(document["files"].size(), 2u);
    // Both arrays run parallel to the arguments given to info: index k is the same file in each of
    // them and in the JSON.
    const char* const files[] = {"pes16", "pes21"};
    const int generations[] = {16, 21};
    for (std::size_t k = 0; k < 2; ++k) {
        std::vector<std::uint8_t> on_disk;
        ASSERT_TRUE(read_whole_file(folder_ / files[k], on_disk, std::size_t{64} << 20));
        // The expected hash comes from a fresh read of the file. A program that hashed its buffer
        // after a key trial had altered it would give another value.
        EXPECT_EQ(document["files"][k]["sha256"], sha256_hex(on_disk)) << files[k];
        EXPECT_EQ(document["files"][k]["generation"], generations[k]) << files[k];
    }
}

TEST_F(OrganiserCommands, AatfJsonListsEveryTeamWithItsMessages) {
    const std::string file = write("league", fixtures::demo_league(21));
    const fixtures::ProgramResult run = fedit({"aatf", "--json", file});
    // Findings alone give 1; the file itself loaded, which is why its error member is null further
    // down.
    EXPECT_EQ(run.exit_code, 1);
    const ParsedJson document = ParsedJson::parse(run.out);
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["command"], "aatf");
    ASSERT_EQ(document["files"].size(), 1u);
    const ParsedJson& entry = document["files"][0];
    EXPECT_EQ(entry["file"], file);
    // SHA-256 has 32 bytes, written as two hex digits per byte.
    EXPECT_EQ(entry["sha256"].get<std::string>().size(), 64u);
    EXPECT_EQ(entry["generation"], 21);
    EXPECT_TRUE(entry["error"].is_null());
    ASSERT_EQ(entry["teams"].size(), 8u);
    // Teams keep their order in the file, and the demo ids count up from 1000: index 0 is team
    // 1000, index 6 is 1006.
    const ParsedJson& clean = entry["teams"][0];
    EXPECT_EQ(clean["id"], 1000);
    EXPECT_EQ(clean["name"], "Aurora FC");
    EXPECT_EQ(clean["errors"], 0);
    // A team without errors still has the member, as an empty array and not as null, so a reader
    // can loop over it without a check.
    EXPECT_EQ(clean["messages"], ParsedJson::array());
    const ParsedJson& gemini = entry["teams"][6];
    EXPECT_EQ(gemini["id"], 1006);
    EXPECT_EQ(gemini["name"], "Gemini Albion");
    EXPECT_EQ(gemini["errors"], 2);
    // Demo player ids are 100000 + 100 * team index + slot. "G Player D" is in team 6, slot 3,
    // hence 100603; "G Player J" in slot 9 is 100609. Parsed values are compared, so spacing and
    // member order do not matter.
    EXPECT_EQ(gemini["messages"], ParsedJson::parse(R"([
        {"player_id": 100603, "player": "G Player D", "text": "Form is 6, should be 4"},
        {"player_id": 100609, "player": "G Player J", "text": "Dribbling is 90, should be 92"}])"));
    // The conversion to std::string throws if the member is null, so a missing report fails the
    // test here.
    const std::string report = gemini["report"];
    EXPECT_EQ(report.rfind("Team: Gemini Albion\n\u2022 Checking G Player A\n", 0), 0u);
    EXPECT_NE(report.find("\u2022 Checking G Player D\n\tForm is 6, should be 4; \n"), std::string::npos);
    // Nothing follows the team-level heading but the blank line, as both errors belong to players.
    // Hydra Town below has the opposite case, with a message under that heading.
    EXPECT_TRUE(report.ends_with("Checking for team-level errors.\n\nErrors: 2\n")) << report;
    const ParsedJson& hydra = entry["teams"][7];
    EXPECT_EQ(hydra["id"], 1007);
    EXPECT_EQ(hydra["name"], "Hydra Town");
    EXPECT_EQ(hydra["errors"], 2);
    // The second message concerns the whole squad, so its player members are null. It comes after
    // the player's message, as in the text report, where the team-level part is last.
    EXPECT_EQ(hydra["messages"], ParsedJson::parse(R"([
        {"player_id": 100712, "player": "H Player M", "text":
         "Illegal Ability scores, this player's height and/or swerve does not match any available player types"},
        {"player_id": null, "player": null, "text": "Number of 185cm players is 9, should be 10"}])"));
    EXPECT_TRUE(hydra["report"].get<std::string>().ends_with(
        "Checking for team-level errors.\nNumber of 185cm players is 9, should be 10; \n\nErrors: 2\n"));
}

TEST_F(OrganiserCommands, CompareJsonNamesTheChangedField) {
    fixtures::EditFixture edited = fixtures::demo_league(18);
    // The player array runs team by team with 23 slots to a team, so index 30 = 1 * 23 + 7 is team
    // 1, slot 7.
    edited.players[30].header = 70;  // "B Player H", slot 7 of Borealis United
    const std::string a = write("edited", edited);
    const std::string b = write("original", fixtures::demo_league(18));
    const fixtures::ProgramResult run = fedit({"compare", "--json", a, b});
    EXPECT_EQ(run.exit_code, 1) << run.err;
    const ParsedJson document = ParsedJson::parse(run.out);
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["command"], "compare");
    EXPECT_EQ(document["generation"], 18);
    EXPECT_EQ(document["a"]["file"], a);
    EXPECT_EQ(document["b"]["file"], b);
    EXPECT_EQ(document["b"]["generation"], 18);
    EXPECT_NE(document["a"]["sha256"], document["b"]["sha256"]);
    EXPECT_EQ(document["changes"]["identical"], false);
    // The whole array is compared, so an unchanged team or player listed beside this one would
    // fail the test. "a" is the first file on the command line, hence 70 against the untouched 77.
    EXPECT_EQ(document["changes"]["teams"], ParsedJson::parse(R"([{"index": 1, "id": 1001, "name": "Borealis United",
        "squad_size_a": 23, "squad_size_b": 23, "players": [{"slot": 7, "player_id": 100107,
        "fields": [{"field": "header", "element": null, "a": "70", "b": "77"}]}]}])"));
    // The text counts players from 1 where the JSON counts slots from 0: slot 7 is "Player 8".
    EXPECT_EQ(document["changes"]["report"],
              "Changes for Borealis United:\n    Player 8 (PID 100107)\n\theader: 70 / 77\n\n");
}

TEST_F(OrganiserCommands, CheckGivesEachSubmissionItsVerdict) {
    // The clean league has no findings of its own, so what check reports comes from the edits made
    // below.
    const std::string reference = write("reference", clean_demo_league(21));
    const std::string unchanged = write("unchanged", clean_demo_league(21));
    fixtures::EditFixture edited = clean_demo_league(21);
    // This one edit shows up twice: as a rule error, "should be 87", and as a difference from the
    // reference, 90 / 87.
    edited.players[2].drib = 90;  // "A Player C" of Aurora FC
    const std::string ability = write("ability", edited);
    fixtures::EditFixture broken = clean_demo_league(21);
    broken.teams[1].captain_slot = 0;  // a regular as captain: the rules object, no player record changed
    const std::string rule = write("rule", broken);
    // The same league in an older generation: it loads, but its players cannot be set against the
    // reference's.
    const std::string older = write("older", clean_demo_league(20));
    const std::string missing = (folder_ / "missing").string();

    const fixtures::ProgramResult json_run =
        fedit({"check", "--json", "--reference", reference, unchanged, ability, rule, older, missing});
    // Three submissions have findings and one did not load; the load failure decides the exit
    // code. The last runs of this test show the codes 0 and 1 without such a file.
    EXPECT_EQ(json_run.exit_code, 3);
    const ParsedJson document = ParsedJson::parse(json_run.out);
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["command"], "check");
    EXPECT_EQ(document["reference"]["file"], reference);
    EXPECT_EQ(document["reference"]["generation"], 21);
    const ParsedJson& subs = document["submissions"];
    ASSERT_EQ(subs.size(), 5u);
    const char* const files[] = {"unchanged", "ability", "rule", "older", "missing"};
    const char* const verdicts[] = {"clean", "findings", "findings", "findings", "load_failed"};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(subs[k]["file"], (folder_ / files[k]).string());
        EXPECT_EQ(subs[k]["verdict"], verdicts[k]) << files[k];
    }
    EXPECT_EQ(subs[0]["sha256"], document["reference"]["sha256"]);  // the same bytes
    EXPECT_EQ(subs[0]["changes"]["identical"], true);
    EXPECT_EQ(subs[1]["teams"][0]["errors"], 1);
    EXPECT_NE(subs[1]["teams"][0]["report"].get<std::string>().find("\tDribbling is 90, should be 87; \n"),
              std::string::npos);
    EXPECT_TRUE(subs[1]["teams"][1]["report"].is_null());  // reports of failing teams only
    EXPECT_EQ(subs[1]["changes"]["teams"][0]["players"][0]["fields"],
              ParsedJson::parse(R"([{"field": "drib", "element": null, "a": "90", "b": "87"}])"));
    // No difference from the reference, yet the verdict is "findings": the comparison looks at
    // players, while the captain rule is broken in the team's data. The two results must stay
    // independent.
    EXPECT_EQ(subs[2]["changes"]["identical"], true);
    EXPECT_NE(subs[2]["teams"][1]["report"].get<std::string>().find("\tRegulars can't be captain; \n"),
              std::string::npos);
    EXPECT_EQ(subs[3]["generation"], 20);
    // null means that no comparison was made, which differs from an object saying "identical":
    // true. The warning gives the reason, and the verdict is "findings" and not "clean".
    EXPECT_TRUE(subs[3]["changes"].is_null());
    EXPECT_EQ(subs[3]["warnings"][0], "generation PES20 differs from the reference's PES21; players not compared");
    EXPECT_TRUE(subs[4]["sha256"].is_null());
    EXPECT_EQ(subs[4]["error"]["code"], 1);
    // The counts add up to the five submissions: 1 + 3 + 1.
    EXPECT_EQ(document["summary"], ParsedJson::parse(R"({"clean": 1, "findings": 3, "load_failed": 1})"));

    const fixtures::ProgramResult text_run = fedit({"check", "--reference", reference, ability, missing, unchanged});
    EXPECT_EQ(text_run.exit_code, 3);
    EXPECT_EQ(text_run.out.rfind("reference: " + reference + "\nsha256: ", 0), 0u);
    const std::size_t first = text_run.out.find("== " + ability + "\n");
    // A file that cannot be read keeps its place and its sha256 line, with a note where the hash
    // would be.
    const std::size_t second = text_run.out.find("== " + missing + "\nsha256: (file cannot be read)\n");
    const std::size_t third = text_run.out.find("== " + unchanged + "\n");
    // find gives npos, the largest value, for a heading that is absent, so a missing first or
    // second heading breaks one of these two comparisons.
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_NE(text_run.out.find("Changes for Aurora FC:\n    Player 3 (PID 100002)\n\tdrib: 90 / 87\n"),
              std::string::npos);
    EXPECT_TRUE(text_run.out.ends_with(
        "verdict: clean\n\nchecked 3 submissions: 1 clean, 1 with findings, 1 not loaded\n"))
        << text_run.out;

    // With one submission the closing line uses the singular, "1 submission".
    const fixtures::ProgramResult one = fedit({"check", "--reference", reference, unchanged});
    EXPECT_EQ(one.exit_code, 0);
    EXPECT_TRUE(one.out.ends_with("\nchecked 1 submission: 1 clean, 0 with findings, 0 not loaded\n")) << one.out;
    EXPECT_EQ(fedit({"check", "--reference", reference, unchanged, ability}).exit_code, 1);
    // A reference that cannot be loaded gives 3 even though the submission itself is good.
    EXPECT_EQ(fedit({"check", "--reference", missing, unchanged}).exit_code, 3);
}

#if !defined(_WIN32)
// A POSIX file name is bytes: one in another encoding than UTF-8 is written
// in JSON with U+FFFD for each byte that is not UTF-8, and as it is in text.
TEST_F(OrganiserCommands, JsonNamesAFileWhoseNameIsNotUtf8WithReplacementCharacters) {
    // A \x escape runs on for as long as hex digits follow. It ends here at the dot, and in the
    // next name at the "l"; a name going on with a letter from a to f would need its literal
    // split.
    const std::string odd = write("f\xFF.bin", clean_demo_league(21));
    const std::string latin1 = write("M\xFCller.bin", clean_demo_league(21));
    // Composed but never written, so this is the file that fails to load in the runs below.
    const std::string gone = (folder_ / "g\xFE.bin").string();
    const std::string folder = folder_.path().string() + "/";
    const std::string odd_json = folder + "f\uFFFD.bin";
    const std::string latin1_json = folder + "M\uFFFDller.bin";
    const std::string gone_json = folder + "g\uFFFD.bin";
    // The missing file is last in each case, so the last entry has the error and the exit code is
    // 3. For check the reference has a member of its own, which leaves two names among the
    // submissions.
    const struct {
        std::vector<std::string> args;
        int exit_code;
        const char* files;  // the member holding the files
        std::vector<std::string> names;
    } cases[] = {
        {{"info", "--json", odd, latin1, gone}, 3, "files", {odd_json, latin1_json, gone_json}},
        {{"aatf", "--json", odd, latin1, gone}, 3, "files", {odd_json, latin1_json, gone_json}},
        {{"check", "--json", "--reference", odd, latin1, gone}, 3, "submissions", {latin1_json, gone_json}},
    };
    for (const auto& c : cases) {
        const fixtures::ProgramResult run = fedit(c.args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args[0] << run.err;
        // With exceptions turned off, output that is not valid JSON, such as a raw 0xFF byte in a
        // string, gives a discarded value. The next line then fails and shows the output.
        const ParsedJson document = ParsedJson::parse(run.out, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << c.args[0] << ": " << run.out;
        // The size has to be right before the loop, since indexing a const JSON array past its end
        // is undefined.
        ASSERT_EQ(document[c.files].size(), c.names.size()) << c.args[0];
        for (std::size_t k = 0; k < c.names.size(); ++k) EXPECT_EQ(document[c.files][k]["file"], c.names[k]) << c.args[0];
        EXPECT_EQ(document[c.files].back()["error"]["code"], 1) << c.args[0];
    }
    const ParsedJson check = ParsedJson::parse(fedit({"check", "--json", "--reference", odd, latin1, gone}).out);
    EXPECT_EQ(check["reference"]["file"], odd_json);
    EXPECT_EQ(check["submissions"][0]["verdict"], "clean");
    EXPECT_EQ(check["summary"], ParsedJson::parse(R"({"clean": 1, "findings": 0, "load_failed": 1})"));

    const fixtures::ProgramResult compare = fedit({"compare", "--json", odd, latin1});
    EXPECT_EQ(compare.exit_code, 0);
    const ParsedJson changes = ParsedJson::parse(compare.out);
    EXPECT_EQ(changes["a"]["file"], odd_json);
    EXPECT_EQ(changes["b"]["file"], latin1_json);
    EXPECT_EQ(changes["changes"]["identical"], true);
    // A file that did not load is still named in the document, with the same replacement.
    const ParsedJson missing_b = ParsedJson::parse(fedit({"compare", "--json", odd, gone}).out);
    EXPECT_EQ(missing_b["b"]["file"], gone_json);

    // Text keeps the name's bytes.
    const fixtures::ProgramResult text = fedit({"info", odd, gone});
    EXPECT_EQ(text.out.rfind("== " + odd + "\n", 0), 0u) << text.out;
    EXPECT_NE(text.out.find("\n== " + gone + "\n"), std::string::npos) << text.out;
    EXPECT_NE(text.err.find(gone + ": "), std::string::npos) << text.err;
    EXPECT_EQ(fedit({"check", "--reference", odd, latin1}).out.rfind("reference: " + odd + "\n", 0), 0u);
}
#endif

// Names beyond any one code page, in the folder and the file: fedit takes
// its arguments as UTF-8 (from the UTF-16 command line on Windows) and opens
// every file by its full name.
TEST_F(OrganiserCommands, FilesAndFoldersNamedInAnyScriptAreReadAndWritten) {
    // A u8 literal makes the path from UTF-8 whatever the system's own encoding is.
    const fs::path folder = folder_.path() / fs::path(u8"M\u00fcller \u65e5\u672c");
    fs::create_directory(folder);
    // Written under plain names, then renamed: the names are what is tested.
    const std::string muller = path_text(folder / fs::path(u8"M\u00fcller.bin"));
    const std::string japan = path_text(folder / fs::path(u8"\u65e5\u672c.bin"));
    const std::string patch = path_text(folder / fs::path(u8"\u00e4nderung.json"));
    // The rename uses up "plain", and the copy after it gives a second file with the same bytes.
    // path_text and utf8_path convert between the path and the UTF-8 text passed to fedit.
    fs::rename(write("plain", clean_demo_league(21)), utf8_path(muller));
    fs::copy_file(utf8_path(muller), utf8_path(japan));
    fs::rename(write_bytes("plain.json", R"({"players": [{"player_id": 100002, "drib": 90}]})"), utf8_path(patch));
    const std::string output = path_text(folder / fs::path(u8"\u51fa\u529b.bin"));

    const fixtures::ProgramResult info = fedit({"info", "--json", muller, japan});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    const ParsedJson files = ParsedJson::parse(info.out)["files"];
    EXPECT_EQ(files[0]["file"], muller);
    EXPECT_EQ(files[1]["file"], japan);
    EXPECT_EQ(files[1]["players"], files[0]["players"]);
    // A single file gets no "== " heading, so the output begins with its generation.
    EXPECT_EQ(fedit({"info", japan}).out.rfind("generation: PES21\n", 0), 0u);

    // Writing to another file leaves the input unpatched, and the check below needs it that way as
    // its reference. The second apply rewrites its own input and leaves a .BACKUP beside it.
    const fixtures::ProgramResult to_output = fedit({"apply", japan, patch, "-o", output});
    EXPECT_EQ(to_output.exit_code, 0) << to_output.err;
    const fixtures::ProgramResult in_place = fedit({"apply", muller, patch});
    EXPECT_EQ(in_place.exit_code, 0) << in_place.err;
    EXPECT_TRUE(fs::exists(utf8_path(muller + ".BACKUP")));

    const fixtures::ProgramResult check = fedit({"check", "--json", "--reference", japan, output, muller});
    EXPECT_EQ(check.exit_code, 1) << check.err;
    const ParsedJson document = ParsedJson::parse(check.out);
    EXPECT_EQ(document["reference"]["file"], japan);
    ASSERT_EQ(document["submissions"].size(), 2u);
    // Both ways of applying the patch must give the same single change, 87 to 90.
    for (const ParsedJson& submission : document["submissions"]) {
        EXPECT_EQ(submission["verdict"], "findings");
        EXPECT_EQ(submission["changes"]["teams"][0]["players"][0]["fields"],
                  ParsedJson::parse(R"([{"field": "drib", "element": null, "a": "90", "b": "87"}])"));
    }
    EXPECT_EQ(document["submissions"][0]["file"], output);
    EXPECT_EQ(document["submissions"][1]["file"], muller);
}

}  // namespace
}  // namespace fe

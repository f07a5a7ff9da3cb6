// The per-file facts and the JSON documents built from them.
#include "tools/file_reports.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"
#include "tests/tools/tool_state.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;

TEST(FileReports, FactsOfAFailedLoadHashTheFileWhenItCanBeRead) {
    fixtures::TempFolder folder;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // they are hashed.
    std::ofstream(folder / "abc", std::ios::binary) << "abc";
    const EditorState nothing;
    // The load failed, so the state has no bytes to hash and the file itself is read instead.
    // Generation stays 0 because nothing was loaded.
    const FileFacts bad = facts_of_load((folder / "abc").string(), nothing, 4);
    EXPECT_EQ(bad.sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(bad.generation, 0);
    // A file that cannot be read leaves the hash empty. In the JSON below, both the empty hash and
    // generation 0 turn into null.
    const FileFacts gone = facts_of_load((folder / "gone").string(), nothing, 1);
    EXPECT_EQ(gone.sha256, "");

    Json expected = Json::parse(R"({"file": "", "sha256": null, "generation": null, "error": {"code": 1, "message":
        "File loading failed with code 1.\nThe EDIT file may be from a different PES version or may be malformed."}})");
    // The temporary folder's path differs from run to run, so it is filled in after parsing.
    expected["file"] = (folder / "gone").string();
    EXPECT_EQ(file_json(gone), expected);
}

TEST(FileReports, InfoCountsListedPlayersAndShownTeams) {
    EditorState state = testing::make_state(19, {make_player(1, u"A"), make_player(2, u"B"), make_player(3, u"C")},
                                            {make_team(10, u"T", {1, 2}), make_team(11, u"U", {})});
    state.Teams[1].shown = 0;  // as loading leaves a team with an empty first slot
    // After a successful load the hash comes from the bytes held in the state. No file called
    // "EDIT" is needed here: the expected hash is the one of "abc" seen in the test above.
    state.FileBytes = {'a', 'b', 'c'};
    state.FileSize = 3;
    state.PayloadLength = 1234;
    const FileFacts facts = facts_of_load("EDIT", state, 0);
    // Three players but two listed, because C is in no squad. Of the two teams, one is hidden.
    EXPECT_EQ(info_json(facts, state), Json::parse(R"({"file": "EDIT",
        "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "generation": 19,
        "error": null, "players": 3, "listed_players": 2, "teams": 2, "shown_teams": 1, "payload_bytes": 1234})"));
    // The key order is part of the format.
    EXPECT_EQ(json_document("info").dump(), R"({"format":1,"command":"info"})");
}

TEST(FileReports, ComparisonListsTeamsPlayersAndFields) {
    std::vector<PlayerEntry> players = {make_player(1, u"A"), make_player(2, u"B")};
    // B is built before the list is changed and A after it, so the edited values 61 and 1 stand on
    // side A.
    const EditorState b = testing::make_state(21, players, {make_team(5, u"T", {1, 2})});
    players[1].atk = 61;
    players[1].skills[3] = 1;
    const EditorState a = testing::make_state(21, players, {make_team(5, u"T", {1, 2})});
    const Json json = comparison_json(compare_records(21, records_of(a), records_of(b)));
    EXPECT_EQ(json["identical"], false);
    EXPECT_EQ(json["teams"], Json::parse(R"([{"index": 0, "id": 5, "name": "T", "squad_size_a": 2, "squad_size_b": 2,
        "players": [{"slot": 1, "player_id": 2, "fields": [
            {"field": "atk", "element": null, "a": "61", "b": ")" + std::to_string(b.Players[1].atk) + R"("},
            {"field": "skills", "element": 3, "a": "1", "b": "0"}]}]}])"));
    // The report inside the JSON has plain "\n" line ends. It also numbers the skill from 1, while
    // the fields above give the same skill as element 3.
    EXPECT_EQ(json["report"], "Changes for T:\n    Player 2 (PID 2)\n\tatk: 61 / " + std::to_string(b.Players[1].atk) +
                                  "\n\tPlayer skill 4: 1 / 0\n\n");
}

TEST(FileReports, JsonStringsAndLineEndsOfLongTexts) {
    std::string all_controls;
    for (int c = 0; c < 0x20; ++c) all_controls += static_cast<char>(c);
    // The literal is split after \x11 because a hex escape takes in every hex digit that follows,
    // and would swallow the "c51bbc4ffA" of the text.
    for (const std::string& text : {std::string("plain"), all_controls, std::string("\"quoted\" back\\slash \x7F"),
                                   std::string("\xE2\x80\xA2 Checking \x11" "c51bbc4ffA; \xC3\xA9\tend\n")}) {
        // Starting with a bracket shows that the function appends to the string and does not
        // replace it. Closing the bracket later gives a JSON array that can be parsed back.
        std::string out = "[";
        append_json_string(out, text);
        EXPECT_EQ(out, "[" + Json(text).dump());  // as the JSON library writes it
        EXPECT_EQ(Json::parse(out + "]")[0], text);
    }
    // Only a "\r" directly before "\n" is removed. "b\r\r\n" therefore keeps one of its two, and
    // the lone "\r" before c stays.
    EXPECT_EQ(unix_line_ends("a\r\nb\r\r\n\rc\n"), "a\nb\r\n\rc\n");
    EXPECT_EQ(unix_line_ends(""), "");
    // The report form: UTF-16 with "\r\n", a surrogate pair and a lone half among them.
    EXPECT_EQ(plain_text(u"a\r\nb\r\r\n\u00e9\r\n\U0001F600\r\n"), "a\nb\r\n\xC3\xA9\n\xF0\x9F\x98\x80\n");
    // Half a surrogate pair has no UTF-8 form, so it becomes the replacement character U+FFFD, the
    // bytes EF BF BD. The full pair above becomes one four-byte character.
    EXPECT_EQ(plain_text(std::u16string(u"x\r") + char16_t{0xD800} + u"\r\n"), "x\r\xEF\xBF\xBD\n");
    EXPECT_EQ(plain_text(u""), "");
}

}  // namespace
}  // namespace fe

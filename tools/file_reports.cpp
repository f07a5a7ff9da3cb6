/*
 * Turns load results, record counts, team checks and comparisons into JSON values and UTF-8 text.
 * Small builders for messages, players and teams feed the larger objects, and values that do not
 * apply are written as null so that the keys stay the same. For long lists, items already
 * serialized are spliced into the text of a dumped object instead of being gathered in one JSON
 * tree. The string escaper appends straight to the caller's buffer, driven by a table of how many
 * bytes each escape adds.
 */
#include "tools/file_reports.h"

#include <algorithm>
#include <array>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "support/sha256.h"
#include "model/text.h"

namespace fe {

namespace {

// Lets a hash that could not be computed appear as null rather than as an empty string.
Json text_or_null(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

std::string team_name(const TeamEntry& team) {
    return utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
}

// A message as a list entry: the separator only joins messages in the report.
std::string message_text(std::u16string_view message) {
    // Trims the local view only, and just one separator; a "; " inside the message stays.
    if (message.ends_with(u"; ")) message.remove_suffix(2);
    return utf16_to_utf8(message);
}

Json message_json(const aatf::TeamReport& report, const aatf::ReportMessage& message) {
    Json json;
    // A negative index means no player belongs to the message. Otherwise it indexes the players of
    // this same report, so a message must be passed with the report it came from.
    if (message.player < 0) {
        json["player_id"] = nullptr;
        json["player"] = nullptr;
    } else {
        const aatf::CheckedPlayer& player = report.players[static_cast<std::size_t>(message.player)];
        json["player_id"] = player.player_id;
        json["player"] = utf16_to_utf8(player.name);
    }
    json["text"] = message_text(message.text);
    return json;
}

Json player_change_json(const PlayerChange& player) {
    Json fields = Json::array();
    for (const FieldChange& change : player.fields) {
        Json field;
        field["field"] = std::string(player_field(change.field).name);
        // Slots and elements stay 0-based here, while the text report counts both from 1. The -1
        // of a single-value field becomes null.
        field["element"] = change.element < 0 ? Json(nullptr) : Json(change.element);
        field["a"] = utf16_to_utf8(change.a);
        field["b"] = utf16_to_utf8(change.b);
        fields.push_back(std::move(field));
    }
    Json json;
    json["slot"] = player.slot;
    json["player_id"] = player.player_id;
    json["fields"] = std::move(fields);
    return json;
}

}  // namespace

FileFacts facts_of_load(const std::string& file, const EditorState& state, int load_error) {
    // After a failed load the state is not consulted at all; the hash is taken from the file on
    // disk.
    if (load_error != 0) return facts_of_file(file, 0, load_error);
    return {file, loaded_file_sha256(state, utf8_path(file)), state.GameVersion, 0};
}

FileFacts facts_of_file(const std::string& file, int generation, int load_error) {
    // The generation is kept only for a load without error. An unreadable file leaves the hash
    // empty, which file_json writes as null.
    FileFacts facts{file, {}, load_error == 0 ? generation : 0, load_error};
    std::vector<std::uint8_t> bytes;
    if (read_whole_file(utf8_path(file), bytes)) facts.sha256 = sha256_hex(bytes);
    return facts;
}

RecordCounts count_records(const EditorState& state) {
    RecordCounts counts;
    counts.players = state.PlayerCount;
    counts.teams = state.TeamCount;
    // Adds up the flags themselves, so the sum is a number of records as long as shown holds 0 or
    // 1.
    for (const PlayerEntry& player : state.Players) counts.listed_players += player.shown;
    for (const TeamEntry& team : state.Teams) counts.shown_teams += team.shown;
    counts.payload_bytes = state.PayloadLength;
    return counts;
}

Json json_document(std::string_view command) {
    Json json;
    json["format"] = kJsonFormat;
    json["command"] = std::string(command);
    return json;
}

Json file_json(const FileFacts& facts) {
    Json json;
    json["file"] = valid_utf8(facts.file);  // a name is bytes; JSON text must be UTF-8
    json["sha256"] = text_or_null(facts.sha256);
    json["generation"] = facts.loaded() ? Json(facts.generation) : Json(nullptr);
    if (facts.loaded()) {
        json["error"] = nullptr;
    } else {
        json["error"] = {{"code", facts.load_error}, {"message", load_failure_message(facts.load_error)}};
    }
    return json;
}

Json info_json(const FileFacts& facts, const EditorState& state) {
    Json json = file_json(facts);
    const RecordCounts counts = count_records(state);
    // Counts become null unless the file loaded, so the state's numbers are not mistaken for facts
    // about a file that failed.
    auto count = [&](auto value) { return facts.loaded() ? Json(value) : Json(nullptr); };
    json["players"] = count(counts.players);
    json["listed_players"] = count(counts.listed_players);
    json["teams"] = count(counts.teams);
    json["shown_teams"] = count(counts.shown_teams);
    json["payload_bytes"] = count(counts.payload_bytes);
    // Only for a library that does not give the payload's length: the count
    // is then the records' extent.
    if (facts.loaded() && !state.PayloadLengthKnown) json["payload_bytes_are"] = "records";
    return json;
}

Json team_report_json(const TeamEntry& team, const aatf::TeamReport& report) {
    Json messages = Json::array();
    for (const aatf::ReportMessage& message : report.messages) messages.push_back(message_json(report, message));
    Json json;
    json["id"] = team.team_id;
    json["name"] = team_name(team);
    json["errors"] = report.errors;
    json["messages"] = std::move(messages);
    json["report"] = plain_text(report.text);
    return json;
}

// Items must already be valid JSON, as they are inserted without escaping or checking. An object
// {"a":1} with name "t" and items 1 and 2 gives {"a":1,"t":[1,2]}.
std::string json_with_array(const Json& object, std::string_view name, const std::vector<std::string>& items) {
    std::size_t item_bytes = 0;
    for (const std::string& item : items) item_bytes += item.size() + 1;
    std::string text = open_json_array(object, name, item_bytes);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k) text += ',';
        text += items[k];
    }
    return text + "]}";
}

// Leaves both the array and the object open: the caller appends comma-separated items and then
// "]}". The argument must be a JSON object, because the last character of its dump is removed as
// the closing brace.
std::string open_json_array(const Json& object, std::string_view name, std::size_t item_bytes) {
    std::string text = object.dump();
    text.pop_back();  // the closing brace
    const std::string key = Json(std::string(name)).dump();
    // The joining comma, ":[" and the final "]}" take five bytes. Four suffice when there are
    // items, since json_with_array counts one comma per item and so one too many.
    text.reserve(text.size() + key.size() + item_bytes + 4);
    if (!object.empty()) text += ',';
    text += key;
    text += ":[";
    return text;
}

Json team_changes_json(const TeamChanges& team) {
    Json players = Json::array();
    for (const PlayerChange& player : team.players) players.push_back(player_change_json(player));
    Json json;
    json["index"] = team.team_index;
    json["id"] = team.team_id;
    json["name"] = utf16_to_utf8(team.team_name);
    json["squad_size_a"] = team.squad_size_a;
    json["squad_size_b"] = team.squad_size_b;
    json["players"] = std::move(players);
    return json;
}

Json comparison_json(const Comparison& comparison) {
    Json teams = Json::array();
    for (const TeamChanges& team : comparison.teams) teams.push_back(team_changes_json(team));
    Json json;
    // Derived from the same comparison as the report below, so true goes with the "No changes
    // found!" text.
    json["identical"] = comparison.no_changes();
    json["team_count_a"] = comparison.team_count_a;
    json["team_count_b"] = comparison.team_count_b;
    json["teams"] = std::move(teams);
    json["report"] = plain_text(comparison_report(comparison));
    return json;
}

std::string plain_text(std::u16string_view report) {
    std::string out;
    append_utf16_as_utf8(out, report, true);
    return out;
}

// Drops only a "\r" directly before "\n"; a lone one is kept. For "a\r\nb" the first run is "a",
// then the search resumes at the "\n" and the last run is "\nb".
std::string unix_line_ends(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t cr = text.find("\r\n", at);
        if (cr == std::string_view::npos) cr = text.size();
        out.append(text.substr(at, cr - at));
        at = cr + 1;  // the "\n" starts the next run
    }
    return out;
}

namespace {

// What a byte becomes in a JSON string: 0 itself, 1 a backslash and a letter,
// 5 a \u00XX escape.
constexpr std::array<std::uint8_t, 256> kJsonEscapeBytes = [] {
    std::array<std::uint8_t, 256> kinds{};
    // The general case comes first, because the next line overrides the control characters that
    // have a short form. Bytes from 0x80 up stay 0, so multi-byte UTF-8 passes through unchanged.
    for (int c = 0; c < 0x20; ++c) kinds[static_cast<std::size_t>(c)] = 5;
    for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) kinds[c] = 1;
    return kinds;
}();

char short_escape(unsigned char byte) {
    switch (byte) {
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return static_cast<char>(byte);  // '"' and '\\'
    }
}

}  // namespace

void append_json_string(std::string& out, std::string_view utf8) {
    out += '"';
    append_json_escaped(out, utf8);
    out += '"';
}

// The text must not point into the output string, since resizing may move its buffer. Only the
// inside of a string is written; append_json_string adds the quotes.
void append_json_escaped(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Written in place: room for the text and some escapes, grown when the
    // escapes need more.
    std::size_t spare = utf8.size() / 8 + 16;
    // The write position. Throughout the loop, the room after it equals the input not yet consumed
    // plus the spare bytes, so plain runs need no check and only escapes draw on the spare.
    std::size_t to = out.size();
    out.resize(to + utf8.size() + spare);
    std::size_t run = 0;  // start of the bytes copied as they are
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t extra = kJsonEscapeBytes[byte];
        if (extra == 0) continue;
        utf8.copy(out.data() + to, i - run, run);
        to += i - run;
        run = i + 1;
        if (extra > spare) {
            const std::size_t more = std::max(extra, utf8.size() / 4 + 16);
            out.resize(out.size() + more);
            spare += more;
        }
        spare -= extra;
        // Taken after the possible resize, which would have invalidated an earlier pointer.
        char* at = out.data() + to;
        at[0] = '\\';
        if (extra == 1) {
            at[1] = short_escape(byte);
        } else {
            at[1] = 'u';
            at[2] = '0';
            at[3] = '0';
            at[4] = kHex[byte >> 4];
            at[5] = kHex[byte & 15];
        }
        to += extra + 1;
    }
    utf8.copy(out.data() + to, utf8.size() - run, run);
    to += utf8.size() - run;
    // Cuts off the unused spare. For "a\nb" appended to an empty string, the buffer starts at 3 +
    // 16 = 19 bytes and ends at 4.
    out.resize(to);
}

}  // namespace fe

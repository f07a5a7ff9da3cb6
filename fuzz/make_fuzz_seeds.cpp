// Writes the seed corpora of the fuzz targets from the fixture builder:
//   make_fuzz_seeds CORPUS_ROOT
// puts seed-* files into CORPUS_ROOT/squad_file_fuzz and CORPUS_ROOT/json_patch_fuzz
// (the input layout of each target is described in its source).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_league.h"
#include "model/record_json.h"
#include "tools/squad_file.h"

namespace {

namespace fs = std::filesystem;

// number is the caller's running counter, raised by each call, so one folder gets seed-0, seed-1
// and so on. A rerun starts again from 0 and overwrites files of the same name.
void write_seed(const fs::path& folder, int& number, std::uint8_t generation_byte, const std::vector<std::uint8_t>& prefix,
                const std::string& body) {
    fs::create_directories(folder);
    // Binary mode keeps a 0x0A byte of a squad file from being widened to CR LF on Windows, which
    // would shift everything after it.
    std::ofstream out(folder / ("seed-" + std::to_string(number++)), std::ios::binary);
    out.put(static_cast<char>(generation_byte));
    out.write(reinterpret_cast<const char*>(prefix.data()), static_cast<std::streamsize>(prefix.size()));
    out << body;
}

void squad_seeds(const fs::path& folder) {
    int number = 0;
    for (int generation = 16; generation <= 21; ++generation) {
        const fe::EditorState& state = fe::fuzz::league(generation);
        for (int team = 0; team < 2; ++team) {
            const std::vector<std::uint8_t> file = fe::build_squad_file(state, team);
            // Bit 0 selects gameplay and bit 1 aesthetic, so team 0's seed (3) imports both groups
            // and team 1's (1) gameplay alone.
            const std::uint8_t groups = team == 0 ? 3 : 1;
            // The target adds 16 to byte 0 modulo 6, so generation 19 is stored as 3.
            write_seed(folder, number, static_cast<std::uint8_t>(generation - 16),
                       {groups, static_cast<std::uint8_t>(team)}, std::string(file.begin(), file.end()));
        }
    }
}

// A record as a patch: every field but the bookkeeping that apply refuses.
nlohmann::ordered_json as_patch(nlohmann::ordered_json record) {
    // Erasing a key the record lacks does nothing, so one list serves players and teams alike.
    for (const char* key : {"modified", "shown", "team_index", "squad_slot", "squad_size"}) record.erase(key);
    return record;
}

void patch_seeds(const fs::path& folder) {
    int number = 0;
    for (int generation = 16; generation <= 21; ++generation) {
        const fe::EditorState& state = fe::fuzz::league(generation);
        nlohmann::ordered_json whole;
        whole["players"] = {as_patch(fe::player_to_json(state.Players[0]))};
        whole["teams"] = {as_patch(fe::team_to_json(state.Teams[0]))};
        const auto g = static_cast<std::uint8_t>(generation - 16);
        write_seed(folder, number, g, {}, whole.dump());
        const std::string id = std::to_string(state.Players[1].player_id);
        write_seed(folder, number, g, {}, R"({"players": [{"player_id": )" + id + R"(, "atk": 90, "name": "Ada"}]})");
        // 2^64 - 1 still parses as an unsigned 64-bit number but exceeds every field type, the
        // widest being 32 bits, so it probes how apply treats out-of-range values.
        write_seed(folder, number, g, {}, R"({"players": [{"player_id": )" + id + R"(, "atk": 18446744073709551615}]})");
    }
    // Nesting deep enough to overflow a recursive parser or copy.
    const std::string arrays = std::string(100000, '[') + std::string(100000, ']');
    write_seed(folder, number, 5, {}, R"({"players": [{"player_id": 1, "atk": )" + arrays + "}]}");
    std::string objects;
    for (int i = 0; i < 40000; ++i) objects += R"({"a":)";
    // The innermost value is 1; the closing braces must match the 40000 opened above to keep the
    // JSON valid.
    objects += "1" + std::string(40000, '}');
    write_seed(folder, number, 5, {}, R"({"teams": )" + objects + "}");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_ROOT\n");
        return 2;
    }
    // Neither folder has to exist, as write_seed creates missing parents too.
    const fs::path root = argv[1];
    squad_seeds(root / "squad_file_fuzz");
    patch_seeds(root / "json_patch_fuzz");
    return 0;
}

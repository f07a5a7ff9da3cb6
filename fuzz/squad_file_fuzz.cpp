// The squad settings file reader on arbitrary files, imported into a team of
// a loaded league of every generation.
//
// Byte 0 picks the generation, byte 1 the import groups (bit 0 gameplay, bit 1
// aesthetic), byte 2 the team; the rest is the squad file. Checked: a refused
// file changes no record; an accepted one, written out again as a squad file,
// is well formed, and importing that file into the league as it was gives the
// same team again (the same file once more).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "edit_io/generation_codec.h"
#include "fuzz/fuzz_league.h"
#include "tools/squad_file.h"

using fe::fuzz::league;
using fe::fuzz::same_records;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const int generation = 16 + data[0] % 6;
    if (!fe::codec_for(generation)) return 0;
    const bool gameplay = data[1] & 1;
    const bool aesthetic = data[1] & 2;
    const fe::EditorState& original = league(generation);
    const int team = data[2] % static_cast<int>(original.Teams.size() + 1);  // one past the end: no such team
    const std::span<const std::uint8_t> file(data + 3, size - 3);

    fe::EditorState imported = original;
    const fe::SquadImportResult result = fe::import_squad_file(imported, team, file, gameplay, aesthetic);
    if (result.error != fe::SquadImportError::None) {
        if (!same_records(imported, original)) std::abort();  // a refused file changed records
        return 0;
    }
    if (!fe::squad_file_well_formed(file)) std::abort();  // accepted what it calls malformed

    const std::vector<std::uint8_t> written = fe::build_squad_file(imported, team);
    if (!fe::squad_file_well_formed(written)) std::abort();
    fe::EditorState again = original;
    if (fe::import_squad_file(again, team, written, gameplay, aesthetic).error != fe::SquadImportError::None) std::abort();
    if (fe::build_squad_file(again, team) != written) std::abort();  // the file does not read back as written
    return 0;
}

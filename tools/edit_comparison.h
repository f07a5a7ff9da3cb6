// Comparison of the loaded EDIT file (A) with a second file of the same
// generation (B): teams by position, squad slots by position, and the
// differing fields of every player that changed.
#pragma once

#include <filesystem>
#include <string>

#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"
#include "tools/team_members.h"

namespace fe {

// The report text ("\r\n" line ends) for two sets of records of `generation`.
std::u16string comparison_report(int generation, const RecordSet& a, const RecordSet& b);
// The same report without the "No changes found!" line: empty when nothing differs.
std::u16string comparison_changes(int generation, const RecordSet& a, const RecordSet& b);

struct ComparisonOutcome {
    int error = 0;          // 0, or the load error code of file B
    std::u16string report;  // the report when error is 0
    bool changed = false;   // the files differ (the report lists how)
};

// Reads, decrypts and decodes file B for state.GameVersion into records of
// its own, compares, and releases them. State A is only read.
ComparisonOutcome compare_with_file(const EditorState& state, const CrypterLibrary& crypter,
                                    const std::filesystem::path& path_b);

// "File decryption failed with code %d.\nThe EDIT file is from a different
// PES version and cannot be used for comparison."
std::string comparison_failure_message(int code);

}  // namespace fe

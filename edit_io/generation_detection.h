// Telling an EDIT file's generation from its bytes: the generation whose key
// decrypts the file and whose loader accepts the payload.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "model/editor_state.h"

namespace fe {

// The generation (16..21) of the encrypted `file_bytes`, trying 21 down to 16
// so that the newest generation wins if a library lets several keys decrypt;
// 0 when no key decrypts them into a payload that decodes.
int detect_generation(const CrypterLibrary& crypter, const std::vector<std::uint8_t>& file_bytes);

// The same for a file on disk; 0 also when the file cannot be read.
int detect_generation_of_file(const CrypterLibrary& crypter, const std::filesystem::path& path);

// Loads `path` as load_edit_file does, for `generation`, or, when it is 0,
// for the first generation from 21 down to 16 that loads it: the loader is
// the test, so the payload is decoded once, by the generation whose key
// decrypts it. Returns 0 or the failure code: the file's own when no key
// could help (unreadable, too large, a save's leftover), else
// kLoadNoGenerationFits. The view hears of a generation only once its key
// has decrypted the file, and of a failure once, at the end. GameVersion is
// the loaded generation, or after a failure what it was.
int load_edit_file_of_any_generation(EditorState& state, const CrypterLibrary& crypter, int generation,
                                     const std::filesystem::path& path, LoadView* view = nullptr);

// The same with read_edit_records: the records only, nothing kept to save
// from; `sha256` as there.
int read_edit_records_of_any_generation(EditorState& state, const CrypterLibrary& crypter, int generation,
                                        const std::filesystem::path& path, std::string* sha256 = nullptr);

}  // namespace fe

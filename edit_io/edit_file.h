// Loading an encrypted EDIT file into EditorState, and saving it back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/file_lock.h"
#include "edit_io/file_replacement.h"
#include "edit_io/generation_codec.h"
#include "model/editor_state.h"

namespace fe {

// What the loader tells the view. Without a view nothing is told.
class LoadView {
public:
    virtual ~LoadView() = default;
    virtual void load_beginning(int /*generation*/) {}      // the panes go back to their base state
    virtual void decoding_generation(int /*generation*/) {} // the panes take the generation's settings
    virtual void load_completed() {}                        // refill the list and the selector
    virtual void load_failed(int /*code*/) {}               // empty the list and the selector
};

// The records of a decoded payload, apart from any EditorState.
struct DecodedRecords {
    std::vector<PlayerEntry> players;
    std::vector<TeamEntry> teams;
    RecordIndex index;
};

// Reads the header counts and every record of `payload`, and links players
// to teams. Returns 0 or a LoadError; every count and record is checked
// against the payload and its section before it is read.
int decode_payload(int generation, ConstPayload payload, DecodedRecords& out);

// The largest payload any generation's sections fill: its tactics section
// ending after as many records as its team and squad-list sections hold.
std::size_t max_edit_payload_size();
// The largest EDIT file: that payload plus room for the crypter's framing.
std::size_t max_edit_file_size();

enum class ReadOutcome { Ok, Unreadable, TooLarge };

// Reads a whole file of at most `max_size` bytes. A larger file is refused
// from its size alone, before anything is allocated or read.
ReadOutcome read_file_bounded(const std::filesystem::path& path, std::size_t max_size,
                              std::vector<std::uint8_t>& bytes);
// The same as a yes or no; false when the file cannot be opened, sized or
// read, or is larger than `max_size` (by default: than any EDIT file).
bool read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                     std::size_t max_size = max_edit_file_size());
// Reads an EDIT file for loading: 0, kLoadFileUnreadable or kLoadFileTooLarge.
int read_edit_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

// The load command after the user picked `path` for `generation`: sets
// GameVersion and BackupPending, releases the previous file, decrypts and
// decodes the new one. Returns 0 or the failure code; after a failure no
// file is loaded and the record arrays are empty.
int load_edit_file(EditorState& state, const CrypterLibrary& crypter, int generation,
                   const std::filesystem::path& path, LoadView* view = nullptr);

// For commands that only read the records (nothing can be saved from it):
// loads `path` for `generation` with the checks and failure codes of
// load_edit_file, but keeps neither the file's bytes nor the payload. The
// payload is decrypted in the one buffer the file is read into, where the
// library can, and its pages are handed back as the player records are
// decoded, so that the peak is about one copy of the file beside the
// records. Afterwards GameVersion, PayloadLength, the records and their
// look-ups are set and no descriptor is held; after a failure the record
// arrays are empty. With `sha256` it also gets the SHA-256 (hex) of the
// bytes as read (empty after a failure).
int read_edit_records(EditorState& state, const CrypterLibrary& crypter, int generation,
                      const std::filesystem::path& path, std::string* sha256 = nullptr);

// read_edit_records for the first of `generations` that loads the file. The
// file is read and hashed once for all of them: a key that does not fit
// leaves the bytes as they were read. Only after a key decrypted the file
// and its payload failed the checks is the file read again, and then it must
// hash as before (else it changed meanwhile: kLoadFileUnreadable). Returns 0,
// the file's own failure when no key could help, else kLoadNoGenerationFits.
int read_edit_records_of_first_fitting(EditorState& state, const CrypterLibrary& crypter,
                                       std::span<const int> generations, const std::filesystem::path& path,
                                       std::string* sha256 = nullptr);

// The SHA-256 (hex) of the loaded file's bytes. While the file bytes are as
// read (a library without in-place decryption) they are hashed directly.
// After an in-place decryption the file at `path` is read again in pieces and
// hashed; it must agree with what was loaded in size and in every byte the
// decryption left as it was (all but the payload), else it changed since it
// was loaded and the result is empty.
std::string loaded_file_sha256(const EditorState& state, const std::filesystem::path& path);

// Destroys the descriptor and empties the records and their ID look-ups.
void release_file(EditorState& state, const CrypterLibrary& crypter);

// The decrypted payload of the loaded file (empty when none is loaded).
MutablePayload loaded_payload(const EditorState& state);

// Decrypts `file_bytes` into a new descriptor of the generation's set; the
// length-aware entry point is used when the library has it. Returns the
// descriptor (null on failure) and the payload length.
FileDescriptor decrypt_file(const CrypterLibrary& crypter, int generation, std::span<const std::uint8_t> file_bytes,
                            std::size_t* payload_length, int* error);
// The same, decrypting `file_bytes` where they lie when the library offers
// that (no second copy of the payload): the descriptor's payload is then
// inside `file_bytes`, which must outlive the descriptor. With a library of
// only the required exports it is decrypt_file.
FileDescriptor decrypt_file_in_place(const CrypterLibrary& crypter, int generation, std::span<std::uint8_t> file_bytes,
                                     std::size_t* payload_length, int* error);

}  // namespace fe

namespace fe {

// Before encoding, the view commits the edits shown in its panes.
class SaveView {
public:
    virtual ~SaveView() = default;
    virtual void commit_shown_records(EditorState& /*state*/) {}
};

struct SaveOutcome {
    bool saved = false;
    // ".BACKUP" now holds the target as it was before this save (it stays
    // true when the save failed after the backup was made).
    bool backup_made = false;
    std::string error;  // why nothing was saved
};

// Writes every record that is to be written into the payload in place:
// players (with appearance where the generation has it), teams, squad lists,
// tactics, each section in array order from its start.
void encode_records(const EditorState& state, MutablePayload payload);

// The save pipeline: commit, encode, encrypt, then under the target's
// FileLock (`held_lock` when the caller already holds the lock of `path`,
// else one taken here): refuse a target that is a link, a folder or
// read-only, remove temporary files an interrupted save left, write the
// image to a new temporary file beside `path`, and while BackupPending copy
// an existing target to "<path>.BACKUP" the same way (its own temporary file,
// renamed over the old backup when complete); only then does the image
// replace the target. A backup that cannot be made stops the save. After any
// failure the target and its backup are each the old or the new complete
// file, no temporary file is left, and `error` says what went wrong.
SaveOutcome save_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                           SaveView* view = nullptr, const FileLock* held_lock = nullptr);

// The encrypted image of the loaded payload (for commands that write it elsewhere).
bool encrypt_loaded(const EditorState& state, const CrypterLibrary& crypter, std::vector<std::uint8_t>& image);

}  // namespace fe

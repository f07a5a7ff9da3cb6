// Loading an encrypted EDIT file into EditorState, and saving it back.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/generation_codec.h"
#include "model/editor_state.h"
#include "platform/file_lock.h"
#include "platform/file_replacement.h"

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
// The largest EDIT file, and the largest payload, that loading, decrypt and
// encrypt read: 64 MiB, far above any generation's sections plus any
// crypter's framing. Larger files are refused from their size, unread.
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
// kLoadOk, kLoadFileUnreadable or kLoadFileTooLarge.
int load_error_of(ReadOutcome outcome);

// An EDIT file's bytes as read, followed in memory by a margin of zeros: a
// crypter library is handed no length, and one that trusts its own header
// and reads a little past a short file then finds zeros instead of a fault.
struct EditFileBytes {
    std::vector<std::uint8_t> storage;  // the file, then the margin
    std::size_t size = 0;               // the file's
    std::span<std::uint8_t> file() { return {storage.data(), size}; }
};
// Reads an EDIT file of at most max_edit_file_size(): kLoadOk,
// kLoadFileUnreadable or kLoadFileTooLarge.
int read_edit_file(const std::filesystem::path& path, EditFileBytes& bytes);

// What a load is to do. Every load reads the file once (again only when a
// key decrypted it and its payload then failed, so that the next key finds
// the bytes as they were read), checks every count and record against the
// payload, and after a failure leaves no file and empty record arrays.
struct LoadRequest {
    // The generations to try, in order; the first whose key decrypts the
    // file and whose decoding accepts its payload is loaded. Empty: every
    // generation, 21 down to 16, so that the newest wins if a library lets
    // several keys decrypt. With one generation, GameVersion becomes it and
    // a failure is that generation's; with several, GameVersion is the loaded
    // one (after a failure, what it was) and the view hears of a generation
    // only once its key decrypted the file.
    std::vector<int> generations;
    // Keep the file for saving: the descriptor with its payload and the
    // file's bytes stay in the state, and BackupPending is set. Without it
    // only the records are kept and no descriptor is held: the payload's
    // pages are handed back as the player records are decoded, so that the
    // peak is about one copy of the file beside the records.
    bool keep_file = true;
    // The player records to keep (all of them when null): every record is
    // still decoded and checked, but the players not kept are never held
    // together; PlayerCount and the look-ups cover the kept players. Only
    // without keep_file (a file kept for saving keeps every player).
    const PlayerKeep* keep_players = nullptr;
    // Hash the file's bytes as read (LoadResult::sha256).
    bool hash = false;
    LoadView* view = nullptr;
};

// The generations a `--pes N` names: N alone, or every one when N is 0.
std::vector<int> generations_named(int generation);

struct LoadResult {
    int code = 0;        // 0 or the failure code (a LoadError, or a fault's or exception's code)
    std::string sha256;  // with `hash`, the SHA-256 (hex) of the file as read; empty after a failure
};

// Loads `path` as `request` says. The codes: the file's own when no key
// could help (unreadable, too large, a save's leftover, a fault inside the
// library); else, with several generations, the content's failure of the
// first generation whose key decrypted the file (too many teams, records
// beyond the payload, ...), or kLoadNoGenerationFits when no key did.
LoadResult load_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                          const LoadRequest& request);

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

// Decrypts `file_bytes` (followed in memory by a zeroed margin, as read by
// the functions above) into a new descriptor of the generation's set, where
// they lie when the library offers that (the descriptor's payload is then
// inside `file_bytes`, which must outlive the descriptor), else into the
// library's own copy; the length-aware entry point is used when the library
// has it. Returns the descriptor (null on failure, with the error) and the
// payload length: the library's, or, when it does not tell it, the extent
// of the records (records_extent, bounded by the file's size). Every call
// into the library runs under the fault guard (a fault is the failure, with
// its code), and every page of the payload is touched once under it, so
// that nothing read or written later inside that length can fault.
FileDescriptor decrypt_file(const CrypterLibrary& crypter, int generation, std::span<std::uint8_t> file_bytes,
                            std::size_t* payload_length, int* error);

// The extent of a payload that the header's counts and the generation's
// section table imply: from its start to the end of the last tactics record.
// Reads the counts (under the fault guard) and fails as loading does when
// they, or the records they count, would lie beyond `bound` bytes.
int records_extent(int generation, const std::uint8_t* payload, std::size_t bound, std::size_t* extent);

// Destroys a descriptor under the fault guard (a library that faults there
// has lost it: it is dropped). Nothing happens for null.
void destroy_descriptor(const CrypterSet& set, FileDescriptor descriptor);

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
// FileLock (`options.held_lock` when the caller already holds the lock of
// `path`, else one taken here): refuse a target that is a link, a folder or
// read-only, remove temporary files an interrupted save left, write the
// image to a new temporary file beside `path`, and while BackupPending copy
// an existing target to "<path>.BACKUP" the same way (its own temporary file,
// renamed over the old backup when complete); only then does the image
// replace the target. A backup that cannot be made stops the save. After any
// failure the target and its backup are each the old or the new complete
// file, no temporary file is left, and `error` says what went wrong.
struct SaveOptions {
    SaveView* view = nullptr;
    // The caller's lock on the target, if it holds one already.
    const FileLock* held_lock = nullptr;
    // How long to wait for another program's lock on the target.
    std::chrono::milliseconds lock_wait = kDefaultLockWait;
    // Fault injection for the target's and the backup's writes (tests).
    FileWriteSeam writes = {};
};
SaveOutcome save_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                           const SaveOptions& options = {});

// What encrypt_descriptor returns when the library gave no image.
inline constexpr int kEncryptGaveNoImage = 1;

// The encrypted image of the descriptor's current payload, copied out: 0,
// kEncryptGaveNoImage, or the code of a fault inside the library (the call
// and the copy run under the fault guard).
int encrypt_descriptor(const CrypterSet& set, FileDescriptor descriptor, const void* key,
                       std::vector<std::uint8_t>& image);
// The same for the loaded file's payload (for commands that write it elsewhere).
int encrypt_loaded(const EditorState& state, const CrypterLibrary& crypter, std::vector<std::uint8_t>& image);
// "the crypter library could not encrypt the file", with the fault's code.
std::string encrypt_failure_text(int code);

}  // namespace fe

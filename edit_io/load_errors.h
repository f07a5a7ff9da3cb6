// Failure codes of loading, in one place. The message shows the code as
// "File loading failed with code %d." Codes 1 to 99 are failures that loading
// detects itself; a failed memory allocation reports the system's exception
// code for it, as the Windows editor always has.
#pragma once

#include <string>

namespace fe {

enum LoadError : int {
    kLoadOk = 0,
    kLoadFileUnreadable = 1,        // the file cannot be opened, sized or read
    kLoadNoCodec = 2,               // the generation is not supported
    kLoadNoDescriptor = 3,          // the crypter returned no descriptor
    kLoadDecryptFailed = 4,         // the crypter produced no payload (bad, corrupt or foreign file)
    kLoadHeaderBeyondPayload = 5,   // the payload is too short to hold the header counts
    kLoadTooManyPlayers = 6,        // the player count exceeds the player section's room
    kLoadTooManyTeams = 7,          // the team count exceeds the team or squad-list section's room
    kLoadRecordsBeyondPayload = 8,  // the counted records run past the end of the payload
    kLoadAppearanceBeyondSection = 9,  // PES16 appearance records run past their section
    kLoadFileTooLarge = 10,         // the file is larger than any EDIT file can be (refused unread)
    kLoadSaveLeftover = 11,         // a temporary file of an interrupted save, never loaded
    kLoadNoGenerationFits = 12,     // no generation was named and none decrypts and decodes the file
    kLoadOutOfMemory = -529697949,  // a failed memory allocation
    // A processor fault inside the crypter library, or in the first touch of
    // the payload it gave, reports the fault's code (platform/fault_guard.h):
    // an access violation is -1073741819.
};

// "File loading failed with code %d.\nThe EDIT file may be from a different
// PES version or may be malformed.", for kLoadNoGenerationFits followed by
// "\nno generation's key fits".
std::string load_failure_message(int code);

// Failures that no other generation's key could mend (unreadable, too large,
// a save's leftover, out of memory, a fault inside the crypter library).
bool fails_for_every_generation(int load_error);

}  // namespace fe

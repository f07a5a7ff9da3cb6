#include "edit_io/load_errors.h"

namespace fe {

std::string load_failure_message(int code) {
    std::string message = "File loading failed with code " + std::to_string(code) +
                          ".\nThe EDIT file may be from a different PES version or may be malformed.";
    if (code == kLoadNoGenerationFits) message += "\nno generation's key fits";
    return message;
}

bool fails_for_every_generation(int load_error) {
    // Negative codes are the system's: a failed allocation, a fault inside
    // the crypter library (which no other key would keep it from).
    return load_error == kLoadFileUnreadable || load_error == kLoadFileTooLarge || load_error == kLoadSaveLeftover ||
           load_error < 0;
}

}  // namespace fe

#include "edit_io/load_errors.h"

namespace fe {

std::string load_failure_message(int code) {
    return "File loading failed with code " + std::to_string(code) +
           ".\nThe EDIT file may be from a different PES version or may be malformed.";
}

}  // namespace fe

#pragma once

namespace fe::cli {

// Exit codes of every fedit command.
enum ExitCode : int {
    kExitOk = 0,
    kExitFindings = 1,    // a check found errors; also: the crypter library cannot be bound
    kExitUsage = 2,
    kExitLoadFailed = 3,  // the EDIT file could not be loaded
    kExitWriteFailed = 4, // the result could not be written
};

}  // namespace fe::cli

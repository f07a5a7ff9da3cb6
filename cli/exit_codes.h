#pragma once

namespace fe::cli {

// Exit codes of every fedit command. A larger code is a worse outcome: a run
// over several files exits with the largest of their codes.
enum ExitCode : int {
    kExitOk = 0,
    kExitFindings = 1,    // a check found errors, or a comparison found changes
    kExitUsage = 2,       // bad arguments or a bad patch; nothing was written
    kExitLoadFailed = 3,  // an input could not be loaded, or the crypter library cannot be bound
    kExitWriteFailed = 4, // the result could not be written; the target is as it was
    kExitInternal = 5,    // fedit failed inside (out of memory or a fault of its own); nothing was written
};

constexpr int worse_exit_code(int a, int b) { return a > b ? a : b; }

}  // namespace fe::cli

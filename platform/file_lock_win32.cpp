// The lock file opened with no sharing and deleted on close.
#include "platform/file_lock.h"

#include <windows.h>

#include <string>

namespace fe {

// No sharing: a second opener gets a sharing violation until the holder
// closes the handle, which the system does when the holder ends; the file
// goes with the last handle.
FileLock::Attempt FileLock::try_lock(const std::filesystem::path& lock_file, std::intptr_t& handle, std::string& why) {
    const HANDLE file = CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr);
    if (file != INVALID_HANDLE_VALUE && GetFileType(file) != FILE_TYPE_DISK) {
        // A pipe or device at the lock file's name locks nothing.
        CloseHandle(file);
        why = "it is not a regular file";
        return Attempt::failed;
    }
    if (file != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<std::intptr_t>(file);
        return Attempt::locked;
    }
    const DWORD code = GetLastError();
    // Access is also denied for a moment while the last holder's file is
    // being deleted; without a lock file it is a folder we may not write.
    const bool deleting = code == ERROR_ACCESS_DENIED && GetFileAttributesW(lock_file.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || deleting) {
        why.clear();
        return Attempt::busy;
    }
    why = "Windows error " + std::to_string(code);
    return Attempt::failed;
}

void FileLock::unlock(const std::filesystem::path&, std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

}  // namespace fe

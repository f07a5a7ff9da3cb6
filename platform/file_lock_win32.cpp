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

// The final path of the folder opened as itself: links and junctions
// resolved, each name in the case the file system keeps.
std::filesystem::path FileLock::real_folder(const std::filesystem::path& folder) {
    const HANDLE opened = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return {};
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(opened, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    if (length >= path.size()) {
        path.resize(length + 1);
        length = GetFinalPathNameByHandleW(opened, path.data(), static_cast<DWORD>(path.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(opened);
    if (length == 0 || length >= path.size()) return {};
    path.resize(length);
    // "\\?\C:\..." and "\\?\UNC\server\..." back to the forms every call takes.
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) path = L"\\\\" + path.substr(8);
    else if (path.rfind(L"\\\\?\\", 0) == 0) path = path.substr(4);
    return path;
}

bool FileLock::same_target(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    return CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace fe

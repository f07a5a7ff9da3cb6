#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/file_replacement_native.h"

namespace fe::native {
namespace {

HANDLE as_handle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }

std::string system_message(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length ? std::string(text, length) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) message.pop_back();
    return message;
}

// The attributes a replacement keeps (read-only is refused before).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

}  // namespace

std::string last_error() { return system_message(GetLastError()); }
void fail_as_disk_full() { SetLastError(ERROR_DISK_FULL); }

Created create_new(const std::filesystem::path& path, const ExistingFile& like, Handle& handle) {
    // CREATE_NEW fails on any existing name, a link included: nothing planted is opened.
    const DWORD attributes = like.exists && (like.permissions & kKeptAttributes) ? like.permissions : FILE_ATTRIBUTE_NORMAL;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    handle = reinterpret_cast<Handle>(file);
    if (file != INVALID_HANDLE_VALUE) return Created::ok;
    const DWORD code = GetLastError();
    return (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) ? Created::exists : Created::failed;
}

// Created with no sharing: nobody else can open it, nor delete it, until the
// handle is closed.
bool hold_as_own(Handle, const std::filesystem::path&) { return true; }

bool write_chunk(Handle handle, const std::uint8_t* data, std::size_t size) {
    DWORD written = 0;
    return WriteFile(as_handle(handle), data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

bool flush_handle(Handle handle) { return FlushFileBuffers(as_handle(handle)) != 0; }
bool close_handle(Handle handle) { return CloseHandle(as_handle(handle)) != 0; }

// Our own handle, opened without sharing, would stop the rename: it is closed
// just before (a clean-up runs under the target's lock, which we hold).
bool rename_held(Handle& handle, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (handle != kNoHandle && !CloseHandle(as_handle(std::exchange(handle, kNoHandle)))) return false;
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void remove_held(Handle& handle, const std::filesystem::path& path) {
    if (handle != kNoHandle) CloseHandle(as_handle(std::exchange(handle, kNoHandle)));
    DeleteFileW(path.c_str());
}

// Deleting fails with a sharing violation while a writer holds the file open.
void remove_unless_held(const std::filesystem::path& path) { DeleteFileW(path.c_str()); }

std::optional<ExistingFile> inspect_target(const std::filesystem::path& target, std::string* error) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return ExistingFile{};
        report(error, "cannot inspect " + path_text(target) + ": " + system_message(code));
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        report(error, path_text(target) + " is a link; save to the file it points to instead");
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        report(error, path_text(target) + " is a folder");
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        report(error, path_text(target) + " is read-only");
        return std::nullopt;
    }
    const HANDLE probe = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        report(error, "cannot open " + path_text(target) + " for writing: " + last_error());
        return std::nullopt;
    }
    CloseHandle(probe);
    ExistingFile existing;
    existing.exists = true;
    existing.permissions = attributes & kKeptAttributes;
    return existing;
}

// A folder is told apart by its attributes: opening one needs a flag that
// files do not.
Handle open_for_reading(const std::filesystem::path& path, Links links, ReadStatus& status) {
    const DWORD flags = links == Links::refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, flags, nullptr);
    if (file != INVALID_HANDLE_VALUE) return reinterpret_cast<Handle>(file);
    const DWORD code = GetLastError();
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) status = ReadStatus::missing;
    else status = folder ? ReadStatus::folder : ReadStatus::failed;
    SetLastError(code);
    return kNoHandle;
}

// A pipe, console or device is not a disk file; a link opened as itself is not
// the file it points to.
ReadStatus read_regular(Handle handle, std::size_t max_size, std::vector<std::uint8_t>& bytes) {
    if (GetFileType(as_handle(handle)) != FILE_TYPE_DISK) return ReadStatus::not_regular;
    LARGE_INTEGER size;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(as_handle(handle), &info) || !GetFileSizeEx(as_handle(handle), &size)) {
        return ReadStatus::failed;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return ReadStatus::folder;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return ReadStatus::not_regular;
    if (static_cast<std::uint64_t>(size.QuadPart) > std::min<std::uint64_t>(max_size, 0x7FFFFFFF)) {
        return ReadStatus::too_large;
    }
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(as_handle(handle), bytes.data() + done, static_cast<DWORD>(std::min(bytes.size() - done, kChunk)),
                      &got, nullptr) ||
            got == 0) {
            return ReadStatus::failed;
        }
        done += got;
    }
    return ReadStatus::ok;
}

// MoveFileExW wrote the rename through already.
void flush_folder(const std::filesystem::path&) {}

}  // namespace fe::native

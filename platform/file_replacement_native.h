// The operating-system calls that replacing a file makes, one implementation
// per system (file_replacement_posix.cpp, file_replacement_win32.cpp); the
// rules around them (names, order of steps, clean-up) are in
// file_replacement.cpp. Only the platform layer includes this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_replacement.h"

namespace fe::native {

// A file descriptor or HANDLE.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// Files are read and written a MiB at a time.
inline constexpr std::size_t kChunk = 1 << 20;

inline void report(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

// The reason of the last failed call, as the system words it.
std::string last_error();
// Makes the next last_error() say the disk is full (for a step a test fails).
void fail_as_disk_full();

enum class Created { ok, exists, failed };
// Creates `path` exclusively (never opening an existing name, a link
// included) for writing, with the permissions and group of `like`.
Created create_new(const std::filesystem::path& path, const ExistingFile& like, Handle& handle);
// Marks the file just created at `path` as this writer's while `handle` is
// open; false when another clean-up took it first (then make another).
bool hold_as_own(Handle handle, const std::filesystem::path& path);
bool write_chunk(Handle handle, const std::uint8_t* data, std::size_t size);
bool flush_handle(Handle handle);
bool close_handle(Handle handle);
// Renames our held file `from` over `to` (a link at `to` itself is
// replaced) and lets go of it; `handle` is kNoHandle once closed.
bool rename_held(Handle& handle, const std::filesystem::path& from, const std::filesystem::path& to);
// Removes our held file `path` and lets go of it.
void remove_held(Handle& handle, const std::filesystem::path& path);
// Removes a leftover, unless a running writer holds it as its own.
void remove_unless_held(const std::filesystem::path& path);
// check_replaceable.
std::optional<ExistingFile> inspect_target(const std::filesystem::path& target, std::string* error);
// Opens `path` for reading, never waiting for a pipe's writer or a device;
// kNoHandle with the reason in `status` (missing, folder or failed) when it
// cannot. With Links::refuse a link at `path` itself is not opened.
enum class Links { follow, refuse };
Handle open_for_reading(const std::filesystem::path& path, Links links, ReadStatus& status);
// Reads the whole file behind `handle` when it is a regular file of at most
// `max_size` bytes.
ReadStatus read_regular(Handle handle, std::size_t max_size, std::vector<std::uint8_t>& bytes);
// flush_folder_of.
void flush_folder(const std::filesystem::path& folder);

}  // namespace fe::native

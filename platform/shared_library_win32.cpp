#include "platform/shared_library.h"

#include <windows.h>

#include <string>

namespace fe {

// The altered search path resolves the library's own dependencies from its
// folder rather than from the current directory.
void* SharedLibrary::load(const std::filesystem::path& absolute) {
    return reinterpret_cast<void*>(LoadLibraryExW(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

void* SharedLibrary::find(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void SharedLibrary::unload(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }

std::filesystem::path running_executable_path() {
    // The API truncates silently, so grow the buffer until the path fits.
    std::wstring buffer(MAX_PATH, L'\0');
    while (buffer.size() <= 32768) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return std::filesystem::path(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);
    }
    return {};
}

}  // namespace fe

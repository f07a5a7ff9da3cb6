#include "platform/shared_library.h"

#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace fe {
namespace {

// Only an absolute path is loaded: a relative one would be looked up from the
// current directory, where anyone may have put a library of that name.
std::filesystem::path absolute_or_empty(const std::filesystem::path& path) {
    return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

SharedLibrary::~SharedLibrary() { close(); }

#ifdef _WIN32

bool SharedLibrary::open(const std::filesystem::path& path) {
    close();
    const std::filesystem::path absolute = absolute_or_empty(path);
    if (absolute.empty()) return false;
    // The altered search path resolves the library's own dependencies from
    // its folder rather than from the current directory.
    handle_ = reinterpret_cast<void*>(LoadLibraryExW(absolute.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

void SharedLibrary::close() {
    if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
    handle_ = nullptr;
}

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

#else

bool SharedLibrary::open(const std::filesystem::path& path) {
    close();
    const std::filesystem::path absolute = absolute_or_empty(path);
    if (absolute.empty()) return false;
    handle_ = dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const {
    if (handle_ == nullptr) return nullptr;
    return dlsym(handle_, name);
}

void SharedLibrary::close() {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
}

std::filesystem::path running_executable_path() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : path;
}

#endif

}  // namespace fe

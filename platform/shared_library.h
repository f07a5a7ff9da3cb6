// A loaded shared library (.dll or .so), closed on destruction. The one place
// in the core that talks to the operating system's loader.
#pragma once

#include <filesystem>

namespace fe {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library at `path`, which must be absolute (no search path or
    // current directory is consulted for the library itself); false for a
    // relative or empty path. Closes any library held before.
    bool open(const std::filesystem::path& path);
    // The address of an exported function or data symbol, or null.
    void* symbol(const char* name) const;
    bool is_open() const { return handle_ != nullptr; }
    void close();

private:
    // The system's loader (shared_library_posix.cpp, shared_library_win32.cpp).
    static void* load(const std::filesystem::path& absolute);
    static void* find(void* handle, const char* name);
    static void unload(void* handle);

    void* handle_ = nullptr;
};

// The full path of the running program, empty if the system will not say.
std::filesystem::path running_executable_path();

}  // namespace fe

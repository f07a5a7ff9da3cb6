/*
 * Implements the library loader over dlopen and finds the program's own path through the
 * /proc/self/exe link.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <system_error>

namespace fe {

// RTLD_NOW makes an unresolved function fail the load here, not at its first call.
void* SharedLibrary::load(const std::filesystem::path& absolute) { return dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* SharedLibrary::find(void* handle, const char* name) { return dlsym(handle, name); }

void SharedLibrary::unload(void* handle) { dlclose(handle); }

std::filesystem::path running_executable_path() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : path;
}

}  // namespace fe

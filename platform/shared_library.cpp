#include "platform/shared_library.h"

namespace fe {

SharedLibrary::~SharedLibrary() { close(); }

bool SharedLibrary::open(const std::filesystem::path& path) {
    close();
    // Only an absolute path is loaded: a relative one would be looked up from
    // the current directory, where anyone may have put a library of that name.
    if (!path.is_absolute()) return false;
    handle_ = load(path);
    return handle_ != nullptr;
}

void* SharedLibrary::symbol(const char* name) const { return handle_ == nullptr ? nullptr : find(handle_, name); }

void SharedLibrary::close() {
    if (handle_ != nullptr) unload(handle_);
    handle_ = nullptr;
}

}  // namespace fe

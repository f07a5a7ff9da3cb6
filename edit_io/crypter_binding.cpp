/*
 * Opens the crypter library at run time and resolves its exports by name into two tables of
 * function pointers, one per suffix, "Old" and "New". Binding is all or nothing for the required
 * exports, while a missing extra just leaves its pointer null. Afterwards a generation number
 * selects the table and the key object, and path helpers locate the library from the running
 * executable.
 */
#include "edit_io/crypter_binding.h"

#include <cstring>
#include <string>
#include <utility>

#include "edit_io/generation_traits.h"
#include "platform/shared_library.h"

namespace fe {
namespace {

// The message is the same on every platform: users know the library by its
// Windows file name.
constexpr const char* kLoadFailure = "Failed to load libpesXcrypter.dll";

#ifdef _WIN32
constexpr const char* kCrypterFileName = "libpesXcrypter.dll";
#else
constexpr const char* kCrypterFileName = "libpesXcrypter.so";
#endif

// Overwrites `out` even when the symbol is missing, so a failed look-up leaves a null pointer that
// callers can test.
template <typename FunctionPointer>
bool look_up(const SharedLibrary& library, const std::string& name, FunctionPointer& out) {
    void* address = library.symbol(name.c_str());
    out = reinterpret_cast<FunctionPointer>(address);
    return address != nullptr;
}

// Binds the four required exports of one set, in the documented order, and
// returns the first missing name (empty when all are there).
std::string bind_required(const SharedLibrary& library, const std::string& suffix, CrypterSet& set) {
    const std::string create = "createFileDescriptor" + suffix;
    const std::string destroy = "destroyFileDescriptor" + suffix;
    const std::string decrypt = "decryptWithKey" + suffix;
    const std::string encrypt = "encryptWithKey" + suffix;
    if (!look_up(library, create, set.create)) return create;
    if (!look_up(library, destroy, set.destroy)) return destroy;
    if (!look_up(library, decrypt, set.decrypt)) return decrypt;
    if (!look_up(library, encrypt, set.encrypt)) return encrypt;
    return {};
}

// The look-up results are dropped on purpose: decrypt_file tests these pointers for null and picks
// its decryption route from them.
void bind_extras(const SharedLibrary& library, const std::string& suffix, CrypterSet& set) {
    look_up(library, "decryptWithKeyLength" + suffix, set.decrypt_with_length);
    look_up(library, "payloadLength" + suffix, set.payload_length);
    look_up(library, "decryptInPlace" + suffix, set.decrypt_in_place);
    look_up(library, "setPayload" + suffix, set.set_payload);
}

void report(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

}  // namespace

std::unique_ptr<CrypterLibrary> CrypterLibrary::bind(const std::filesystem::path& path, std::string* error,
                                                     Extras extras) {
    auto library = std::make_unique<SharedLibrary>();
    if (!library->open(path)) {
        report(error, kLoadFailure);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<CrypterLibrary> crypter(new CrypterLibrary());
    std::string missing = bind_required(*library, "Old", crypter->old_set_);
    // Runs only when the "Old" set is complete, so `missing` keeps the first absent name, such as
    // "encryptWithKeyOld".
    if (missing.empty()) missing = bind_required(*library, "New", crypter->new_set_);
    if (!missing.empty()) {
        library.reset();
        report(error, "Failed to load " + missing);
        return nullptr;
    }
    if (extras == Extras::Use) {
        bind_extras(*library, "Old", crypter->old_set_);
        bind_extras(*library, "New", crypter->new_set_);
    }
    // The pointers in both sets lead into the loaded library, so the object must own it for as
    // long as they are used.
    crypter->library_ = std::move(library);
    return crypter;
}

// Defined here because destroying the unique_ptr needs the complete SharedLibrary, which the
// header only declares.
CrypterLibrary::~CrypterLibrary() = default;

const CrypterSet& CrypterLibrary::set_for(int generation) const {
    return nearest_generation_traits(generation).crypter_entry_points == CrypterEntryPoints::Old ? old_set_ : new_set_;
}

// Unlike set_for, an unsupported generation gets null, not its nearest neighbour's key. For 19 the
// name is "MasterKeyPes19", and the export's own address is the result.
const void* CrypterLibrary::key_for(int generation) const {
    if (!generation_traits(generation)) return nullptr;
    return library_->symbol(("MasterKeyPes" + std::to_string(generation)).c_str());
}

std::filesystem::path executable_folder() { return running_executable_path().parent_path(); }

std::filesystem::path crypter_path_beside(const std::filesystem::path& executable) {
    if (executable.empty() || !executable.is_absolute()) return {};
    return executable.parent_path() / "lib" / kCrypterFileName;
}

std::filesystem::path default_crypter_path() { return crypter_path_beside(running_executable_path()); }

std::uint8_t* descriptor_payload(FileDescriptor descriptor) {
    if (descriptor == nullptr) return nullptr;
    // Four uint32 words precede the pointer; memcpy avoids aliasing the
    // library's record through a type it never promised us.
    std::uint8_t* payload = nullptr;
    // The offset is 16 bytes on every build; the copy takes 4 bytes on 32-bit builds and 8 on
    // 64-bit ones.
    std::memcpy(&payload, static_cast<const unsigned char*>(descriptor) + 4 * sizeof(std::uint32_t), sizeof payload);
    return payload;
}

}  // namespace fe

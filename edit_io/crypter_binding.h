// Run-time binding of the crypter library (libpesXcrypter): the eight function
// exports, the optional length-aware extras, and the key objects by name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace fe {

// The crypter's opaque descriptor; only its payload pointer is read.
using FileDescriptor = void*;

// One set of entry points: "Old" (PES16, PES17) or "New" (PES18 to PES21).
struct CrypterSet {
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void (*decrypt)(void*, const std::uint8_t*, const void*) = nullptr;
    std::uint8_t* (*encrypt)(void*, std::uint32_t*, const void*) = nullptr;
    // Optional: absent (null) in libraries that only have the eight exports.
    std::int32_t (*decrypt_with_length)(void*, const std::uint8_t*, std::uint32_t, const void*) = nullptr;
    std::uint32_t (*payload_length)(const void*) = nullptr;
    // Optional: decrypts the file bytes where they lie, so the payload is no
    // second copy of the file; the bytes must then outlive the descriptor.
    std::int32_t (*decrypt_in_place)(void*, std::uint8_t*, std::uint32_t, const void*) = nullptr;
    // Optional: makes a copy of raw payload bytes the descriptor's payload, so
    // that a payload built or edited outside a decryption can be encrypted.
    std::int32_t (*set_payload)(void*, const std::uint8_t*, std::uint32_t) = nullptr;
};

class SharedLibrary;

class CrypterLibrary {
public:
    // Loads the library at `path` and looks up every required export in the
    // documented order. On failure returns null and sets `error` to
    // "Failed to load libpesXcrypter.dll" or "Failed to load <export>".
    // With Extras::Ignore only the eight required exports are used, as with
    // a library that has nothing more.
    enum class Extras { Use, Ignore };
    static std::unique_ptr<CrypterLibrary> bind(const std::filesystem::path& path, std::string* error,
                                                Extras extras = Extras::Use);
    ~CrypterLibrary();
    CrypterLibrary(const CrypterLibrary&) = delete;
    CrypterLibrary& operator=(const CrypterLibrary&) = delete;

    // "Old" or "New", as the generation's traits say (a generation outside
    // the supported ones: as the nearest one).
    const CrypterSet& set_for(int generation) const;
    // The "MasterKeyPesNN" export, looked up by name; null when missing.
    const void* key_for(int generation) const;

private:
    CrypterLibrary() = default;
    std::unique_ptr<SharedLibrary> library_;
    CrypterSet old_set_;
    CrypterSet new_set_;
};

// lib/libpesXcrypter.dll (Windows) or lib/libpesXcrypter.so (elsewhere),
// resolved against the folder of the running executable, never the current
// directory: a library picked up from wherever the program was started could
// be planted there. Empty when the system will not say where the executable
// is: binding it then fails with the missing-library message.
std::filesystem::path default_crypter_path();
// The same for the executable at `executable`; empty unless that is an
// absolute path.
std::filesystem::path crypter_path_beside(const std::filesystem::path& executable);
// The folder that holds the running executable.
std::filesystem::path executable_folder();

// The payload pointer: the fifth 32-bit word of the descriptor record on
// 32-bit builds, the pointer after four 32-bit words on every build.
std::uint8_t* descriptor_payload(FileDescriptor descriptor);

}  // namespace fe

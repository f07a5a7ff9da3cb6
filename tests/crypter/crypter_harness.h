// Drives the real libpesXcrypter through the run-time binding, as the editor
// does, so the same tests run natively and on Windows under Wine.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "crypter/pes_xcrypter.h"
#include "edit_io/crypter_binding.h"

namespace fe::crypter_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr int kGenerations[] = {16, 17, 18, 19, 20, 21};

// Bound once per runner; a binding failure fails every test that needs it.
inline const CrypterLibrary& crypter() {
    static const std::unique_ptr<CrypterLibrary> library = [] {
        std::string error;
        auto bound = CrypterLibrary::bind(default_crypter_path(), &error);
        if (!bound) throw std::runtime_error(error + " from " + default_crypter_path().string());
        return bound;
    }();
    return *library;
}

inline Bytes random_bytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

// A descriptor of the set serving `generation`, destroyed with the object.
class Descriptor {
public:
    explicit Descriptor(int generation)
        : set_(crypter().set_for(generation)), handle_(set_.create()) {
        if (handle_ == nullptr) throw std::runtime_error("descriptor creation failed");
    }
    ~Descriptor() { set_.destroy(handle_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    PesFileDescriptor& record() const { return *static_cast<PesFileDescriptor*>(handle_); }
    const CrypterSet& set() const { return set_; }
    void* handle() const { return handle_; }

    // Length-aware decryption from an exactly sized copy, so that reading
    // past the end is caught by AddressSanitizer.
    std::int32_t decrypt(const Bytes& image, const void* key) {
        const auto copy = std::make_unique<std::uint8_t[]>(image.size());
        std::copy(image.begin(), image.end(), copy.get());
        return set_.decrypt_with_length(handle_, copy.get(), static_cast<std::uint32_t>(image.size()), key);
    }
    std::int32_t decrypt(const Bytes& image, int generation) { return decrypt(image, crypter().key_for(generation)); }

    // Encrypts whatever the record's payload fields describe; empty on failure.
    Bytes encrypt(const void* key) {
        std::uint32_t length = 0;
        const std::uint8_t* image = set_.encrypt(handle_, &length, key);
        return image == nullptr ? Bytes{} : Bytes(image, image + length);
    }

    Bytes payload() const {
        const PesFileDescriptor& visible = record();
        return visible.payload == nullptr ? Bytes{} : Bytes(visible.payload, visible.payload + visible.payload_length);
    }

private:
    const CrypterSet& set_;
    void* handle_;
};

// The image of `payload` for `generation`. The library encrypts the bytes the
// record points at and frees only memory it allocated itself, so a caller may
// point the record at its own buffer to build an image from scratch.
inline Bytes encrypt_payload(int generation, Bytes payload) {
    Descriptor descriptor(generation);
    payload.reserve(1);  // a non-null pointer even for an empty payload
    descriptor.record().payload = payload.data();
    descriptor.record().payload_length = static_cast<std::uint32_t>(payload.size());
    return descriptor.encrypt(crypter().key_for(generation));
}

}  // namespace fe::crypter_test

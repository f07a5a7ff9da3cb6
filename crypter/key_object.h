// The key objects behind the MasterKeyPesNN exports. Callers treat them as
// opaque; only this library reads them.
#pragma once

#include <cstdint>

#include "crypter/pes_xcrypter.h"

// Every member is a byte or an array of bytes, so the layout (40 bytes, no
// padding) and the reading of the key words are the same on every host.
struct PesKeyObject {
    std::uint8_t magic[4];       // kKeyMagic
    std::uint8_t generation;     // 16..21
    std::uint8_t set;            // pesx::KeySet
    std::uint8_t reserved[2];    // zero
    std::uint8_t key_bytes[32];  // the four little-endian key words
};

namespace pesx {

inline constexpr std::uint8_t kKeyMagic[4] = {'F', 'X', 'K', '1'};

// The two families of entry points. A key only works with its own family.
enum class KeySet : std::uint8_t { Old = 1, New = 2 };

constexpr KeySet set_of_generation(std::uint32_t generation) {
    return generation <= 17 ? KeySet::Old : KeySet::New;
}

}  // namespace pesx

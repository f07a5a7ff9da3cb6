// libFuzzer target for libpesXcrypter's decoding. Two things are checked on
// arbitrary input: the length-aware decryption of every generation never
// reads outside the given bytes or crashes, and (with the first byte odd) the
// rest of the input as a payload survives encryption and decryption while a
// single flipped bit of its image is always rejected. In-place decryption
// agrees with the length-aware one and leaves refused bytes as they were.
//
// A fuzzer only learns from code compiled into its own binary with coverage,
// and this folder's build links the core alone, so the library's sources are
// compiled right here rather than loaded from bin/lib.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "crypter/image_codec.cpp"
#include "crypter/master_keys.cpp"
#include "crypter/pes_xcrypter.cpp"

namespace {

const PesKeyObject* const kKeys[] = {&MasterKeyPes16, &MasterKeyPes17, &MasterKeyPes18,
                                     &MasterKeyPes19, &MasterKeyPes20, &MasterKeyPes21};

bool is_old(int index) { return index < 2; }

// In-place decryption of a copy must agree with the length-aware one: the
// same status, the same payload, and on failure the copy as it was.
void check_in_place(int index, const std::uint8_t* data, std::uint32_t size, std::int32_t status,
                    const PesFileDescriptor& decrypted) {
    std::vector<std::uint8_t> copy(data, data + size);
    PesFileDescriptor* descriptor = is_old(index) ? createFileDescriptorOld() : createFileDescriptorNew();
    const std::int32_t in_place = is_old(index) ? decryptInPlaceOld(descriptor, copy.data(), size, kKeys[index])
                                                : decryptInPlaceNew(descriptor, copy.data(), size, kKeys[index]);
    if (in_place != status) std::abort();
    if (status == PES_XCRYPT_OK) {
        if (descriptor->payload_length != decrypted.payload_length ||
            std::memcmp(descriptor->payload, decrypted.payload, decrypted.payload_length) != 0)
            std::abort();
    } else if (descriptor->payload != nullptr || std::memcmp(copy.data(), data, size) != 0) {
        std::abort();
    }
    is_old(index) ? destroyFileDescriptorOld(descriptor) : destroyFileDescriptorNew(descriptor);
}

void decrypt_everything(const std::uint8_t* data, std::uint32_t size) {
    for (int index = 0; index < 6; ++index) {
        PesFileDescriptor* descriptor = is_old(index) ? createFileDescriptorOld() : createFileDescriptorNew();
        const std::int32_t status = is_old(index) ? decryptWithKeyLengthOld(descriptor, data, size, kKeys[index])
                                                  : decryptWithKeyLengthNew(descriptor, data, size, kKeys[index]);
        if ((status == PES_XCRYPT_OK) != (descriptor->payload != nullptr)) std::abort();
        check_in_place(index, data, size, status, *descriptor);
        is_old(index) ? destroyFileDescriptorOld(descriptor) : destroyFileDescriptorNew(descriptor);
    }
}

void round_trip(std::uint8_t selector, const std::uint8_t* data, std::uint32_t size) {
    const int index = (selector >> 1) % 6;
    const bool old = is_old(index);
    std::vector<std::uint8_t> payload(data, data + size);
    payload.reserve(1);
    PesFileDescriptor* writer = old ? createFileDescriptorOld() : createFileDescriptorNew();
    writer->payload = payload.data();
    writer->payload_length = size;
    std::uint32_t length = 0;
    const std::uint8_t* sealed = old ? encryptWithKeyOld(writer, &length, kKeys[index])
                                     : encryptWithKeyNew(writer, &length, kKeys[index]);
    if (sealed == nullptr) std::abort();
    std::vector<std::uint8_t> image(sealed, sealed + length);
    old ? destroyFileDescriptorOld(writer) : destroyFileDescriptorNew(writer);

    PesFileDescriptor* reader = old ? createFileDescriptorOld() : createFileDescriptorNew();
    auto decrypt = [&] {
        return old ? decryptWithKeyLengthOld(reader, image.data(), length, kKeys[index])
                   : decryptWithKeyLengthNew(reader, image.data(), length, kKeys[index]);
    };
    if (decrypt() != PES_XCRYPT_OK || reader->payload_length != size ||
        std::memcmp(reader->payload, payload.data(), size) != 0)
        std::abort();
    const std::size_t bit = (std::size_t{selector} * 2654435761u + size) % (std::size_t{length} * 8);
    image[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    if (decrypt() == PES_XCRYPT_OK) std::abort();
    old ? destroyFileDescriptorOld(reader) : destroyFileDescriptorNew(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > pesx::kMaxPayloadLength) return 0;
    // An exactly sized copy, so any read past the input is an ASan report.
    std::vector<std::uint8_t> bytes(data, data + size);
    if ((bytes[0] & 1) == 0) {
        decrypt_everything(bytes.data(), static_cast<std::uint32_t>(size));
    } else {
        round_trip(bytes[0], bytes.data() + 1, static_cast<std::uint32_t>(size - 1));
    }
    return 0;
}

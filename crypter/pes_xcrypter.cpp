// The C interface: descriptors, key checks and image validation around the
// codec in image_codec.cpp. Memory comes from malloc so that allocation
// failure is a return code, never an exception crossing the C boundary.
#include "crypter/pes_xcrypter.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "crypter/image_codec.h"
#include "crypter/key_object.h"

namespace {

using pesx::KeySet;

// Marks a record made by create_descriptor; each entry point checks it before using the private
// fields.
constexpr std::uint32_t kDescriptorMagic = 0x31445846;  // "FXD1"

// Standard layout with the public record first, so a Descriptor* and its
// PesFileDescriptor* are the same address.
struct Descriptor {
    PesFileDescriptor visible;
    KeySet set;
    // Null after an in-place decryption, where the payload lies in the caller's buffer and is not
    // ours to free.
    std::uint8_t* owned_payload;  // what this library allocated; `visible.payload` may be re-pointed
    // Owned here although encrypt() also returns it: the pointer is good until the next encryption
    // with this descriptor or its destruction, and the caller must not free it.
    std::uint8_t* image;          // last encryption result
    std::uint32_t image_length;
};

// Rejects null, foreign records and descriptors of the other set.
const Descriptor* descriptor_of(const PesFileDescriptor* visible, KeySet set) {
    // The magic lies in the public part, so a foreign record is turned away before the private
    // `set` behind it is read.
    if (visible == nullptr || visible->magic != kDescriptorMagic) return nullptr;
    const auto* descriptor = reinterpret_cast<const Descriptor*>(visible);
    return descriptor->set == set ? descriptor : nullptr;
}

Descriptor* descriptor_of(PesFileDescriptor* visible, KeySet set) {
    // Casting const away is sound here because the pointer came in as non-const.
    return const_cast<Descriptor*>(descriptor_of(static_cast<const PesFileDescriptor*>(visible), set));
}

// The caller must have ruled out null. Null is returned for a key that doesn't fit the set.
const PesKeyObject* key_of(const void* key, KeySet set) {
    const auto* object = static_cast<const PesKeyObject*>(key);
    if (std::memcmp(object->magic, pesx::kKeyMagic, sizeof pesx::kKeyMagic) != 0) return nullptr;
    if (object->generation < 16 || object->generation > 21) return nullptr;
    if (object->set != static_cast<std::uint8_t>(set)) return nullptr;
    // The set byte alone is not enough: a key marked Old with generation 18 passes the line above
    // when Old is asked for, but generation 18 belongs to New, so it is refused here.
    if (pesx::set_of_generation(object->generation) != set) return nullptr;
    return object;
}

// Frees what was allocated, not visible.payload, which may point into the caller's memory. All
// fields are cleared, so a second call does no harm.
void release_payload(Descriptor& descriptor) {
    std::free(descriptor.owned_payload);
    descriptor.owned_payload = nullptr;
    descriptor.visible.payload = nullptr;
    descriptor.visible.payload_length = 0;
    descriptor.visible.generation = 0;
}

void release_image(Descriptor& descriptor) {
    std::free(descriptor.image);
    descriptor.image = nullptr;
    descriptor.image_length = 0;
}

PesFileDescriptor* create_descriptor(KeySet set) {
    // Memory from calloc matches the std::free in destroy_descriptor; placement new then starts
    // the object's life in it. Descriptor has no destructor work, so freeing it is enough.
    void* memory = std::calloc(1, sizeof(Descriptor));
    if (memory == nullptr) return nullptr;
    auto* descriptor = new (memory) Descriptor{};
    descriptor->visible.magic = kDescriptorMagic;
    descriptor->visible.format_version = pesx::kFormatVersion;
    descriptor->set = set;
    return &descriptor->visible;
}

void destroy_descriptor(PesFileDescriptor* visible, KeySet set) {
    Descriptor* descriptor = descriptor_of(visible, set);
    // A descriptor of the other set is left as it is, with nothing freed.
    if (descriptor == nullptr) return;
    release_payload(*descriptor);
    release_image(*descriptor);
    descriptor->visible.magic = 0;
    std::free(descriptor);
}

// Header checks in the order that gives the most useful code; every read
// stays inside `length` bytes.
std::int32_t validate_header(const std::uint8_t* bytes, std::uint32_t length, std::uint32_t generation,
                             pesx::ImageHeader* header) {
    if (length < pesx::kHeaderSize) return PES_XCRYPT_TRUNCATED;
    *header = pesx::read_header(bytes);
    if (header->magic != pesx::kImageMagic) return PES_XCRYPT_BAD_MAGIC;
    if (header->format_version != pesx::kFormatVersion) return PES_XCRYPT_BAD_VERSION;
    if (header->generation != generation) return PES_XCRYPT_WRONG_GENERATION;
    // Bounded before the lengths are added, so the sum below can't wrap around.
    if (header->payload_length > pesx::kMaxPayloadLength) return PES_XCRYPT_CORRUPT;
    // A payload of 100 bytes needs 24 + 100 + 8 = 132: an image of 131 bytes is truncated, one of
    // 133 is corrupt.
    const std::uint32_t expected = pesx::image_length_for(header->payload_length);
    if (length < expected) return PES_XCRYPT_TRUNCATED;
    // Trailing bytes mean this is not an image we wrote.
    if (length > expected) return PES_XCRYPT_CORRUPT;
    return PES_XCRYPT_OK;
}

// The descriptor is filled only after the check has passed. Its old payload must already be
// released, as prepare_decryption does, or the pointer to it would be lost here.
std::int32_t decrypt_into(Descriptor& descriptor, const std::uint8_t* bytes, std::uint32_t length,
                          const PesKeyObject& key) {
    pesx::ImageHeader header;
    const std::int32_t status = validate_header(bytes, length, key.generation, &header);
    if (status != PES_XCRYPT_OK) return status;
    // One spare byte so an empty payload still has a non-null pointer: null
    // is how callers without return codes see failure.
    auto* payload = static_cast<std::uint8_t*>(std::malloc(std::size_t{header.payload_length} + 1));
    if (payload == nullptr) return PES_XCRYPT_NO_MEMORY;
    // Decryption and check happen in one pass, so the buffer already holds output when the check
    // fails; it is freed and never shown to the caller.
    if (!pesx::open_image(pesx::key_words_from_bytes(key.key_bytes), header, bytes, payload)) {
        std::free(payload);
        return PES_XCRYPT_CORRUPT;
    }
    descriptor.owned_payload = payload;
    descriptor.visible.payload = payload;
    descriptor.visible.payload_length = header.payload_length;
    descriptor.visible.generation = header.generation;
    return PES_XCRYPT_OK;
}

// The image's own bytes become the payload. A failed check leaves garbage
// there; the keystream is its own inverse, so a second pass restores the
// ciphertext the caller gave us.
std::int32_t decrypt_in_place(Descriptor& descriptor, std::uint8_t* bytes, std::uint32_t length,
                              const PesKeyObject& key) {
    pesx::ImageHeader header;
    const std::int32_t status = validate_header(bytes, length, key.generation, &header);
    if (status != PES_XCRYPT_OK) return status;
    const pesx::KeyWords words = pesx::key_words_from_bytes(key.key_bytes);
    // Source and destination are the same bytes here. That works because open_image loads each
    // block, and absorbs it into the check, before it stores over it.
    std::uint8_t* payload = bytes + pesx::kHeaderSize;
    if (!pesx::open_image(words, header, bytes, payload)) {
        // The header was not overwritten, so the same key and nonce give the same keystream. The
        // return value means nothing this time, as the check runs over the garbage.
        pesx::open_image(words, header, bytes, payload);
        return PES_XCRYPT_CORRUPT;
    }
    // owned_payload stays null: the caller's buffer must outlive the use of this payload.
    descriptor.visible.payload = payload;
    descriptor.visible.payload_length = header.payload_length;
    descriptor.visible.generation = header.generation;
    return PES_XCRYPT_OK;
}

// The checks every decryption makes before it reads the image: a descriptor
// and a key of this set. Any earlier payload is released first.
std::int32_t prepare_decryption(PesFileDescriptor* visible, const void* bytes, const void* key, KeySet set,
                                Descriptor** descriptor, const PesKeyObject** key_object) {
    *descriptor = descriptor_of(visible, set);
    if (*descriptor == nullptr) return PES_XCRYPT_BAD_ARGUMENT;
    // Done before the other arguments are checked, so a failed call leaves a null payload, not a
    // stale one. It also means that `bytes` must not lie inside the descriptor's own payload.
    release_payload(**descriptor);
    if (bytes == nullptr || key == nullptr) return PES_XCRYPT_BAD_ARGUMENT;
    *key_object = key_of(key, set);
    return *key_object == nullptr ? PES_XCRYPT_BAD_KEY : PES_XCRYPT_OK;
}

std::int32_t decrypt_with_length(PesFileDescriptor* visible, const std::uint8_t* bytes, std::uint32_t length,
                                 const void* key, KeySet set) {
    Descriptor* descriptor = nullptr;
    const PesKeyObject* key_object = nullptr;
    const std::int32_t status = prepare_decryption(visible, bytes, key, set, &descriptor, &key_object);
    return status != PES_XCRYPT_OK ? status : decrypt_into(*descriptor, bytes, length, *key_object);
}

std::int32_t decrypt_with_length_in_place(PesFileDescriptor* visible, std::uint8_t* bytes, std::uint32_t length,
                                          const void* key, KeySet set) {
    Descriptor* descriptor = nullptr;
    const PesKeyObject* key_object = nullptr;
    const std::int32_t status = prepare_decryption(visible, bytes, key, set, &descriptor, &key_object);
    return status != PES_XCRYPT_OK ? status : decrypt_in_place(*descriptor, bytes, length, *key_object);
}

// Without a length the header is all there is to go by: the caller vouches
// for kHeaderSize bytes, and for as many more as the header then claims.
void decrypt_trusting_header(PesFileDescriptor* visible, const std::uint8_t* bytes, const void* key,
                             KeySet set) {
    // Kept for a null image or an unusable header: the call below still runs and rejects it,
    // reading no more than the header.
    std::uint32_t length = pesx::kHeaderSize;
    if (bytes != nullptr) {
        const pesx::ImageHeader header = pesx::read_header(bytes);
        if (header.magic == pesx::kImageMagic && header.payload_length <= pesx::kMaxPayloadLength)
            length = pesx::image_length_for(header.payload_length);
    }
    // The status is dropped; with a valid descriptor, failure shows as a null payload.
    decrypt_with_length(visible, bytes, length, key, set);
}

std::uint8_t* encrypt(PesFileDescriptor* visible, std::uint32_t* out_length, const void* key, KeySet set) {
    // Zeroed first, so the null returns below leave a length of 0 wherever there is a place to
    // store it.
    if (out_length != nullptr) *out_length = 0;
    Descriptor* descriptor = descriptor_of(visible, set);
    if (descriptor == nullptr || out_length == nullptr || key == nullptr) return nullptr;
    // The previous image goes before the key and payload are checked, so pointers to it are dead
    // even if this call fails.
    release_image(*descriptor);
    const PesKeyObject* key_object = key_of(key, set);
    // Read from the public record, where the caller may have put its own payload and length; that
    // is why both are checked again here.
    const std::uint32_t payload_length = visible->payload_length;
    if (key_object == nullptr || visible->payload == nullptr || payload_length > pesx::kMaxPayloadLength)
        return nullptr;
    const std::uint32_t image_length = pesx::image_length_for(payload_length);
    auto* image = static_cast<std::uint8_t*>(std::malloc(image_length));
    if (image == nullptr) return nullptr;
    // The generation written to the image is the key's, not the one left in the descriptor by a
    // decryption.
    pesx::seal_image(pesx::key_words_from_bytes(key_object->key_bytes), key_object->generation,
                     visible->payload, payload_length, image);
    descriptor->image = image;
    descriptor->image_length = image_length;
    *out_length = image_length;
    return image;
}

// Zero stands for an empty payload as well as for a descriptor that was refused.
std::uint32_t payload_length_of(const PesFileDescriptor* visible, KeySet set) {
    const Descriptor* descriptor = descriptor_of(visible, set);
    return descriptor == nullptr ? 0 : descriptor->visible.payload_length;
}

std::int32_t set_payload(PesFileDescriptor* visible, const std::uint8_t* bytes, std::uint32_t length, KeySet set) {
    Descriptor* descriptor = descriptor_of(visible, set);
    // Null is accepted with length 0, which sets an empty payload.
    if (descriptor == nullptr || (bytes == nullptr && length > 0)) return PES_XCRYPT_BAD_ARGUMENT;
    if (length > pesx::kMaxPayloadLength) return PES_XCRYPT_TRUNCATED;
    // The spare byte keeps an empty payload non-null, which encrypt() requires.
    auto* payload = static_cast<std::uint8_t*>(std::malloc(std::size_t{length} + 1));
    if (payload == nullptr) return PES_XCRYPT_NO_MEMORY;
    if (length > 0) std::memcpy(payload, bytes, length);
    // Released only after the copy: `bytes` may lie inside the current payload, and a failed
    // allocation leaves the old payload in place. This also resets the generation to 0.
    release_payload(*descriptor);
    descriptor->owned_payload = payload;
    descriptor->visible.payload = payload;
    descriptor->visible.payload_length = length;
    return PES_XCRYPT_OK;
}

}  // namespace

// The exported functions come in pairs that differ only in the set they pass on; a descriptor made
// by one family is refused by the other.
PesFileDescriptor* createFileDescriptorOld(void) { return create_descriptor(KeySet::Old); }
PesFileDescriptor* createFileDescriptorNew(void) { return create_descriptor(KeySet::New); }

void destroyFileDescriptorOld(PesFileDescriptor* descriptor) { destroy_descriptor(descriptor, KeySet::Old); }
void destroyFileDescriptorNew(PesFileDescriptor* descriptor) { destroy_descriptor(descriptor, KeySet::New); }

void decryptWithKeyOld(PesFileDescriptor* descriptor, const uint8_t* file_bytes, const void* key) {
    decrypt_trusting_header(descriptor, file_bytes, key, KeySet::Old);
}
void decryptWithKeyNew(PesFileDescriptor* descriptor, const uint8_t* file_bytes, const void* key) {
    decrypt_trusting_header(descriptor, file_bytes, key, KeySet::New);
}

// The result belongs to the descriptor and is null on failure.
uint8_t* encryptWithKeyOld(PesFileDescriptor* descriptor, uint32_t* out_length, const void* key) {
    return encrypt(descriptor, out_length, key, KeySet::Old);
}
uint8_t* encryptWithKeyNew(PesFileDescriptor* descriptor, uint32_t* out_length, const void* key) {
    return encrypt(descriptor, out_length, key, KeySet::New);
}

int32_t decryptWithKeyLengthOld(PesFileDescriptor* descriptor, const uint8_t* file_bytes, uint32_t length,
                                const void* key) {
    return decrypt_with_length(descriptor, file_bytes, length, key, KeySet::Old);
}
int32_t decryptWithKeyLengthNew(PesFileDescriptor* descriptor, const uint8_t* file_bytes, uint32_t length,
                                const void* key) {
    return decrypt_with_length(descriptor, file_bytes, length, key, KeySet::New);
}

// On success the ciphertext in `file_bytes` has been replaced by the payload, while the header and
// the check keep their old bytes.
int32_t decryptInPlaceOld(PesFileDescriptor* descriptor, uint8_t* file_bytes, uint32_t length, const void* key) {
    return decrypt_with_length_in_place(descriptor, file_bytes, length, key, KeySet::Old);
}
int32_t decryptInPlaceNew(PesFileDescriptor* descriptor, uint8_t* file_bytes, uint32_t length, const void* key) {
    return decrypt_with_length_in_place(descriptor, file_bytes, length, key, KeySet::New);
}

uint32_t payloadLengthOld(const PesFileDescriptor* descriptor) { return payload_length_of(descriptor, KeySet::Old); }
uint32_t payloadLengthNew(const PesFileDescriptor* descriptor) { return payload_length_of(descriptor, KeySet::New); }

// The bytes are copied, so the caller may free its buffer after the call.
int32_t setPayloadOld(PesFileDescriptor* descriptor, const uint8_t* bytes, uint32_t length) {
    return set_payload(descriptor, bytes, length, KeySet::Old);
}
int32_t setPayloadNew(PesFileDescriptor* descriptor, const uint8_t* bytes, uint32_t length) {
    return set_payload(descriptor, bytes, length, KeySet::New);
}

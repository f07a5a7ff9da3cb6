// The strict test crypter: a library written to the crypter contract alone,
// as a user's own library would be. It has the eight function exports and the
// six key objects and nothing more; its descriptor holds junk in every word
// but the payload pointer (the fifth 32-bit word), new junk after every call;
// its payload and image each end right before an inaccessible page, so that
// a program reading or writing one byte past them faults; it trusts its own
// image header for the length (the contract passes none); and flag 1 of an
// image makes its decrypt fault. Mixing the two sets' descriptors aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#define FE_STRICT_EXPORT extern "C" __declspec(dllexport)
#else
#include <sys/mman.h>
#include <unistd.h>
#define FE_STRICT_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#include "tests/crypter/strict/strict_format.h"

namespace sc = fe::strict_crypter;

namespace {

// Memory whose last byte lies right before an inaccessible page.
struct Guarded {
    std::uint8_t* base = nullptr;
    std::size_t total = 0;
    std::uint8_t* bytes = nullptr;  // n bytes ending at the inaccessible page
};

std::size_t page_size() {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

bool allocate_guarded(std::size_t n, Guarded& out) {
    const std::size_t page = page_size();
    const std::size_t room = (n + page - 1) / page * page;
    out.total = room + page;
#if defined(_WIN32)
    void* base = VirtualAlloc(nullptr, out.total, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (base == nullptr) return false;
    DWORD old = 0;
    VirtualProtect(static_cast<std::uint8_t*>(base) + room, page, PAGE_NOACCESS, &old);
#else
    void* base = mmap(nullptr, out.total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return false;
    mprotect(static_cast<std::uint8_t*>(base) + room, page, PROT_NONE);
#endif
    out.base = static_cast<std::uint8_t*>(base);
    out.bytes = out.base + room - n;
    return true;
}

void free_guarded(Guarded& memory) {
    if (memory.base == nullptr) return;
#if defined(_WIN32)
    VirtualFree(memory.base, 0, MEM_RELEASE);
#else
    munmap(memory.base, memory.total);
#endif
    memory = {};
}

struct Descriptor {
    std::uint32_t junk[4];
    std::uint8_t* payload;  // the fifth 32-bit word: the one public field
    std::uint32_t more_junk[6];
    // Private to the library from here on.
    std::uint32_t set;
    std::uint32_t calls;
    std::size_t payload_length;
    Guarded payload_memory;
    Guarded image_memory;
};

void scramble(Descriptor& d) {
    ++d.calls;
    for (std::uint32_t& word : d.junk) word = 0xDEAD0000u ^ (d.calls * 0x9E3779B9u) ^ static_cast<std::uint32_t>(&word - d.junk);
    for (std::uint32_t& word : d.more_junk) word = 0xBEEF0000u ^ (d.calls * 0x85EBCA6Bu);
}

Descriptor* checked(void* handle, std::uint32_t set) {
    Descriptor* d = static_cast<Descriptor*>(handle);
    if (d == nullptr) return nullptr;
    if (d->set != set) {
        std::fputs("strict crypter: a descriptor was given to the other set's entry point\n", stderr);
        std::abort();
    }
    return d;
}

bool key_fits(const void* key_object, std::uint32_t set, sc::Key& key) {
    if (!sc::is_strict_key(key_object)) return false;
    std::memcpy(&key, key_object, sizeof key);
    return key.set == set;
}

void* create(std::uint32_t set) {
    auto* d = static_cast<Descriptor*>(std::calloc(1, sizeof(Descriptor)));
    if (d == nullptr) return nullptr;
    d->set = set;
    scramble(*d);
    return d;
}

void destroy(void* handle, std::uint32_t set) {
    Descriptor* d = checked(handle, set);
    if (d == nullptr) return;
    free_guarded(d->payload_memory);
    free_guarded(d->image_memory);
    std::free(d);
}

// No length is given: the header's is trusted, as any library must.
void decrypt(void* handle, const std::uint8_t* image, const void* key_object, std::uint32_t set) {
    Descriptor* d = checked(handle, set);
    if (d == nullptr) return;
    free_guarded(d->payload_memory);
    d->payload = nullptr;
    d->payload_length = 0;
    scramble(*d);
    sc::Key key;
    if (image == nullptr || !key_fits(key_object, set, key)) return;
    if (sc::get_u32(image) != (key.seed ^ sc::kTagMix)) return;
    const std::uint32_t n = sc::get_u32(image + 4);
    const std::uint32_t flags = sc::get_u32(image + 8);
    if (n > sc::kMaxPayload || !allocate_guarded(n, d->payload_memory)) return;
    std::uint8_t* payload = d->payload_memory.bytes;
    sc::Keystream(key.seed).apply(image + sc::kHeaderSize, payload, n);
    if (flags & sc::kFlagFaultInDecrypt) {
        volatile std::uint8_t* past = payload + n;
        payload[0] = *past;  // the inaccessible page
    }
    if (sc::get_u32(image + sc::kHeaderSize + n) != sc::checksum(payload, n)) {
        free_guarded(d->payload_memory);
        return;
    }
    d->payload = payload;
    d->payload_length = n;
}

std::uint8_t* encrypt(void* handle, std::uint32_t* length, const void* key_object, std::uint32_t set) {
    Descriptor* d = checked(handle, set);
    if (length) *length = 0;
    if (d == nullptr || length == nullptr) return nullptr;
    scramble(*d);
    sc::Key key;
    if (d->payload_memory.base == nullptr || !key_fits(key_object, set, key)) return nullptr;
    free_guarded(d->image_memory);
    const std::size_t size = d->payload_length + sc::kHeaderSize + sc::kTrailerSize;
    if (!allocate_guarded(size, d->image_memory)) return nullptr;
    sc::encode(key, d->payload_memory.bytes, d->payload_length, 0, d->image_memory.bytes);
    *length = static_cast<std::uint32_t>(size);
    return d->image_memory.bytes;
}

constexpr sc::Key key_of(int generation) {
    return sc::Key{sc::seed_of(generation), static_cast<std::uint8_t>(generation),
                   static_cast<std::uint8_t>(generation <= 17 ? 1 : 2), sc::kKeyMarker, {}};
}

}  // namespace

FE_STRICT_EXPORT void* createFileDescriptorOld() { return create(1); }
FE_STRICT_EXPORT void destroyFileDescriptorOld(void* d) { destroy(d, 1); }
FE_STRICT_EXPORT void decryptWithKeyOld(void* d, const std::uint8_t* image, const void* key) { decrypt(d, image, key, 1); }
FE_STRICT_EXPORT std::uint8_t* encryptWithKeyOld(void* d, std::uint32_t* length, const void* key) {
    return encrypt(d, length, key, 1);
}
FE_STRICT_EXPORT void* createFileDescriptorNew() { return create(2); }
FE_STRICT_EXPORT void destroyFileDescriptorNew(void* d) { destroy(d, 2); }
FE_STRICT_EXPORT void decryptWithKeyNew(void* d, const std::uint8_t* image, const void* key) { decrypt(d, image, key, 2); }
FE_STRICT_EXPORT std::uint8_t* encryptWithKeyNew(void* d, std::uint32_t* length, const void* key) {
    return encrypt(d, length, key, 2);
}

FE_STRICT_EXPORT const sc::Key MasterKeyPes16 = key_of(16);
FE_STRICT_EXPORT const sc::Key MasterKeyPes17 = key_of(17);
FE_STRICT_EXPORT const sc::Key MasterKeyPes18 = key_of(18);
FE_STRICT_EXPORT const sc::Key MasterKeyPes19 = key_of(19);
FE_STRICT_EXPORT const sc::Key MasterKeyPes20 = key_of(20);
FE_STRICT_EXPORT const sc::Key MasterKeyPes21 = key_of(21);

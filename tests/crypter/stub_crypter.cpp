// Stand-in crypter libraries for the binding tests: the eight required
// exports without the optional extras or keys, and, built with
// FE_STUB_WITHOUT_ENCRYPT_NEW, the same lacking its last required export.
#include <cstdint>

#if defined(_WIN32)
#define FE_STUB_EXPORT extern "C" __declspec(dllexport)
#else
#define FE_STUB_EXPORT extern "C" __attribute__((visibility("default")))
#endif

FE_STUB_EXPORT void* createFileDescriptorOld() { return nullptr; }
FE_STUB_EXPORT void destroyFileDescriptorOld(void*) {}
FE_STUB_EXPORT void decryptWithKeyOld(void*, const std::uint8_t*, const void*) {}
FE_STUB_EXPORT std::uint8_t* encryptWithKeyOld(void*, std::uint32_t*, const void*) { return nullptr; }
FE_STUB_EXPORT void* createFileDescriptorNew() { return nullptr; }
FE_STUB_EXPORT void destroyFileDescriptorNew(void*) {}
FE_STUB_EXPORT void decryptWithKeyNew(void*, const std::uint8_t*, const void*) {}
#ifndef FE_STUB_WITHOUT_ENCRYPT_NEW
FE_STUB_EXPORT std::uint8_t* encryptWithKeyNew(void*, std::uint32_t*, const void*) { return nullptr; }
#endif

// C interface of libpesXcrypter: the library that turns an encrypted EDIT file
// into its decrypted payload and back. The editor binds these names at run
// time; any library that exports them can stand in for ours.
//
// The "Old" set serves PES16 and PES17 files, the "New" set PES18 to PES21.
// Key objects are data exports named MasterKeyPes16 .. MasterKeyPes21; callers
// pass them through unread.
#ifndef PES_XCRYPTER_H
#define PES_XCRYPTER_H

#include <stdint.h>

#if defined(_WIN32)
#  if defined(PES_XCRYPTER_BUILD)
#    define PES_XCRYPTER_API __declspec(dllexport)
#  else
#    define PES_XCRYPTER_API __declspec(dllimport)
#  endif
#else
#  define PES_XCRYPTER_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The descriptor: four 32-bit words, then the payload pointer (so the pointer
// is the fifth 32-bit word on 32-bit builds). Everything after it is private.
typedef struct PesFileDescriptor {
    uint32_t magic;
    uint32_t format_version;
    uint32_t generation;      // 16..21 once a file is decrypted, 0 before
    uint32_t payload_length;  // bytes at payload, 0 when there is none
    uint8_t* payload;         // decrypted payload, or null after a failed decryption
} PesFileDescriptor;

PES_XCRYPTER_API PesFileDescriptor* createFileDescriptorOld(void);
PES_XCRYPTER_API PesFileDescriptor* createFileDescriptorNew(void);
PES_XCRYPTER_API void destroyFileDescriptorOld(PesFileDescriptor* descriptor);
PES_XCRYPTER_API void destroyFileDescriptorNew(PesFileDescriptor* descriptor);

// Decrypts a whole file image. No length is passed, so the image's own header
// says how long it is; a bad image leaves payload null.
PES_XCRYPTER_API void decryptWithKeyOld(PesFileDescriptor* descriptor, const uint8_t* file_bytes, const void* key);
PES_XCRYPTER_API void decryptWithKeyNew(PesFileDescriptor* descriptor, const uint8_t* file_bytes, const void* key);

// Encrypts the current payload; returns the file image (owned by the
// descriptor, valid until the next encryption or its destruction) and stores
// its length. The payload stays decrypted. Returns null on failure.
PES_XCRYPTER_API uint8_t* encryptWithKeyOld(PesFileDescriptor* descriptor, uint32_t* out_length, const void* key);
PES_XCRYPTER_API uint8_t* encryptWithKeyNew(PesFileDescriptor* descriptor, uint32_t* out_length, const void* key);

// Optional extras, bound when present: decryption that never reads past
// `length` bytes and returns 0 or a non-zero PES_XCRYPT_* code, and the
// payload length of a descriptor.
PES_XCRYPTER_API int32_t decryptWithKeyLengthOld(PesFileDescriptor* descriptor, const uint8_t* file_bytes,
                                                 uint32_t length, const void* key);
PES_XCRYPTER_API int32_t decryptWithKeyLengthNew(PesFileDescriptor* descriptor, const uint8_t* file_bytes,
                                                 uint32_t length, const void* key);
PES_XCRYPTER_API uint32_t payloadLengthOld(const PesFileDescriptor* descriptor);
PES_XCRYPTER_API uint32_t payloadLengthNew(const PesFileDescriptor* descriptor);

// Optional extra: decrypts the image in the caller's `file_bytes` in place,
// with the checks of decryptWithKeyLength. The payload then lies inside
// `file_bytes` (after the image header) and belongs to the caller, who keeps
// those bytes alive until the descriptor is destroyed or decrypts again; the
// library never frees them. Bytes outside the payload stay as they were (so a
// caller can still tell the file apart from another). On failure all of
// `file_bytes` are as they were and the descriptor has no payload. Saves the
// copy of the whole payload.
PES_XCRYPTER_API int32_t decryptInPlaceOld(PesFileDescriptor* descriptor, uint8_t* file_bytes, uint32_t length,
                                           const void* key);
PES_XCRYPTER_API int32_t decryptInPlaceNew(PesFileDescriptor* descriptor, uint8_t* file_bytes, uint32_t length,
                                           const void* key);

// Optional extra: makes a copy of `length` raw payload bytes the descriptor's
// payload (replacing any earlier one), so that a payload built or edited
// outside a decryption can be encrypted. Returns 0 or a PES_XCRYPT_* code.
PES_XCRYPTER_API int32_t setPayloadOld(PesFileDescriptor* descriptor, const uint8_t* bytes, uint32_t length);
PES_XCRYPTER_API int32_t setPayloadNew(PesFileDescriptor* descriptor, const uint8_t* bytes, uint32_t length);

enum {
    PES_XCRYPT_OK = 0,
    PES_XCRYPT_TRUNCATED = 1,      // fewer bytes than the header and its payload need
    PES_XCRYPT_BAD_MAGIC = 2,      // not an image of this library
    PES_XCRYPT_BAD_VERSION = 3,    // an image format version this library does not know
    PES_XCRYPT_WRONG_GENERATION = 4, // image of another generation than the key's
    PES_XCRYPT_BAD_KEY = 5,        // key object not recognised, or of the other set
    PES_XCRYPT_CORRUPT = 6,        // integrity check failed
    PES_XCRYPT_NO_MEMORY = 7,
    PES_XCRYPT_BAD_ARGUMENT = 8
};

typedef struct PesKeyObject PesKeyObject;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes16;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes17;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes18;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes19;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes20;
PES_XCRYPTER_API extern const PesKeyObject MasterKeyPes21;

#ifdef __cplusplus
}
#endif

#endif

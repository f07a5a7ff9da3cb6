// Behaviour of libpesXcrypter's file images: round trips, integrity, keys.
#include <gtest/gtest.h>

#include "tests/crypter/crypter_harness.h"

namespace fe::crypter_test {
namespace {

// The header takes 24 bytes and the check the last 8, and the ciphertext is as long as the
// payload. A payload of 50 bytes therefore makes an image of 82.
constexpr std::uint32_t kOverhead = 32;  // header and check around the ciphertext

// A failed decryption must leave the record as if nothing had been loaded, so that a caller who
// ignores the status finds neither stale nor half-decrypted bytes.
void expect_no_payload(const Descriptor& descriptor) {
    EXPECT_EQ(descriptor.record().payload, nullptr);
    EXPECT_EQ(descriptor.record().payload_length, 0u);
    EXPECT_EQ(descriptor.record().generation, 0u);
}

// Both ways of reading an image must give back the payload: the call that is told the image size
// and the one that relies on the length in the header.
TEST(CrypterImage, RoundTripsEveryGenerationAndLength) {
    for (const int generation : kGenerations) {
        // The lengths include the empty payload and values on and next to multiples of 8 and 16,
        // where an error in handling a partial block would show.
        for (const std::size_t length : {0, 1, 7, 8, 15, 16, 17, 31, 1000, 4099}) {
            SCOPED_TRACE("generation " + std::to_string(generation) + ", " + std::to_string(length) + " bytes");
            // The lengths stay below 10007, so no two cases share a seed: generation 16 with 7
            // bytes uses 160119.
            const Bytes payload = random_bytes(length, static_cast<std::uint32_t>(generation * 10007 + length));
            const Bytes image = encrypt_payload(generation, payload);
            ASSERT_EQ(image.size(), length + kOverhead);

            Descriptor with_length(generation);
            ASSERT_EQ(with_length.decrypt(image, generation), PES_XCRYPT_OK);
            EXPECT_EQ(with_length.payload(), payload);
            EXPECT_EQ(with_length.record().generation, static_cast<std::uint32_t>(generation));
            EXPECT_EQ(with_length.set().payload_length(with_length.handle()), length);

            // A fresh descriptor is used so that the payload left by the first decryption cannot
            // satisfy these checks.
            Descriptor from_header(generation);
            from_header.set().decrypt(from_header.handle(), image.data(), crypter().key_for(generation));
            // This call returns no status, so the record alone shows success. The pointer must be
            // non-null even for length 0, because null means failure.
            ASSERT_NE(from_header.record().payload, nullptr);
            EXPECT_EQ(from_header.payload(), payload);
        }
    }
}

TEST(CrypterImage, InPlaceDecryptionLeavesThePayloadInTheCallersBytes) {
    for (const int generation : {16, 21}) {
        for (const std::size_t length : {0, 5, 16, 4099}) {
            SCOPED_TRACE("generation " + std::to_string(generation) + ", " + std::to_string(length) + " bytes");
            const Bytes payload = random_bytes(length, static_cast<std::uint32_t>(generation + length));
            // The descriptor will point into this buffer instead of owning a copy. Declared first,
            // the buffer is destroyed last and outlives the descriptor.
            Bytes file = encrypt_payload(generation, payload);
            Descriptor descriptor(generation);
            ASSERT_EQ(descriptor.set().decrypt_in_place(descriptor.handle(), file.data(),
                                                        static_cast<std::uint32_t>(file.size()),
                                                        crypter().key_for(generation)),
                      PES_XCRYPT_OK);
            EXPECT_EQ(descriptor.record().payload, file.data() + 24);  // after the image header
            EXPECT_EQ(descriptor.payload(), payload);
            // It saves like any payload and stays decrypted for the next save.
            EXPECT_EQ(descriptor.encrypt(crypter().key_for(generation)), encrypt_payload(generation, payload));
            // Encrypting must not have written its result over the caller's buffer.
            EXPECT_EQ(Bytes(file.begin() + 24, file.begin() + 24 + static_cast<std::ptrdiff_t>(length)), payload);
        }
    }
}

TEST(CrypterImage, FailedInPlaceDecryptionLeavesTheBytesAsTheyWere) {
    const Bytes good = encrypt_payload(19, random_bytes(333, 12));
    Bytes corrupt = good;
    // Byte 200 lies in the ciphertext, at payload offset 176 of 333, so the header is still valid
    // and the damage is found by the check.
    corrupt[200] ^= 0x10;
    Bytes truncated(good.begin(), good.end() - 1);
    struct Case { const char* name; Bytes bytes; int generation; std::int32_t status; };
    const Case cases[] = {
        {"corrupt", corrupt, 19, PES_XCRYPT_CORRUPT},
        {"other generation", good, 20, PES_XCRYPT_WRONG_GENERATION},
        {"truncated", truncated, 19, PES_XCRYPT_TRUNCATED},
    };
    for (const Case& c : cases) {
        // Decryption works on this copy, and the bytes in the case stay available for the
        // comparison afterwards.
        Bytes bytes = c.bytes;
        Descriptor descriptor(c.generation);
        EXPECT_EQ(descriptor.set().decrypt_in_place(descriptor.handle(), bytes.data(),
                                                    static_cast<std::uint32_t>(bytes.size()),
                                                    crypter().key_for(c.generation)),
                  c.status)
            << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;  // another key may still be tried on them
        expect_no_payload(descriptor);
    }
}

TEST(CrypterImage, HidesThePayloadAndIsDeterministic) {
    const Bytes payload(64, 0x41);
    const Bytes image = encrypt_payload(18, payload);
    // The payload is one byte value repeated, so a run of eight such bytes in the image would mean
    // that part of it was left unencrypted.
    EXPECT_EQ(std::search(image.begin(), image.end(), payload.begin(), payload.begin() + 8), image.end());
    // Equal input must give equal images; the tests that compare whole images or their hashes
    // depend on this.
    EXPECT_EQ(encrypt_payload(18, payload), image);
    EXPECT_NE(encrypt_payload(19, payload), image);
}

TEST(CrypterImage, EncryptLeavesThePayloadDecryptedForTheNextSave) {
    const Bytes original = random_bytes(300, 1);
    Descriptor descriptor(20);
    ASSERT_EQ(descriptor.decrypt(encrypt_payload(20, original), 20), PES_XCRYPT_OK);
    // The address is kept to show that saving neither moves nor replaces the buffer, since an
    // editor may hold pointers into it.
    const std::uint8_t* payload = descriptor.record().payload;

    const Bytes first_save = descriptor.encrypt(crypter().key_for(20));
    ASSERT_FALSE(first_save.empty());
    EXPECT_EQ(descriptor.record().payload, payload);
    EXPECT_EQ(descriptor.payload(), original);

    descriptor.record().payload[123] ^= 0x5A;  // an edit, then a second save
    Bytes edited = original;
    edited[123] ^= 0x5A;
    // Had the first save left ciphertext in the buffer, this one would encrypt it again and the
    // reloaded payload would not match.
    const Bytes second_save = descriptor.encrypt(crypter().key_for(20));
    Descriptor reloaded(20);
    ASSERT_EQ(reloaded.decrypt(second_save, 20), PES_XCRYPT_OK);
    EXPECT_EQ(reloaded.payload(), edited);
}

TEST(CrypterImage, EverySingleBitFlipFails) {
    // The images are 32, 45 and 72 bytes long, small enough to flip each bit of header, ciphertext
    // and check in turn.
    for (const std::size_t length : {0, 13, 40}) {
        const Bytes image = encrypt_payload(16, random_bytes(length, 2));
        for (std::size_t bit = 0; bit < image.size() * 8; ++bit) {
            Bytes flipped = image;
            // Bit 13, for example, is bit 5 of byte 1, so the mask is 0x20.
            flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
            Descriptor descriptor(16);
            // The status depends on which field was hit, so the test asks just for something other
            // than success.
            EXPECT_NE(descriptor.decrypt(flipped, 16), PES_XCRYPT_OK) << length << " bytes, bit " << bit;
            expect_no_payload(descriptor);
        }
    }
}

TEST(CrypterImage, SampledBitFlipsInALargeImageFail) {
    const Bytes image = encrypt_payload(21, random_bytes(100000, 3));
    // Trying all 800256 bits would be slow, so 102 are sampled. The step leaves remainder 7 when
    // divided by 8, so successive samples hit different bit positions: bit 5 of byte 0, then bit 4
    // of byte 990.
    for (std::size_t bit = 5; bit < image.size() * 8; bit += 7919) {
        Bytes flipped = image;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        Descriptor descriptor(21);
        EXPECT_NE(descriptor.decrypt(flipped, 21), PES_XCRYPT_OK) << "bit " << bit;
    }
}

TEST(CrypterImage, EveryTruncationFailsWithoutReadingPastTheEnd) {
    const Bytes image = encrypt_payload(17, random_bytes(21, 4));
    // The image has 53 bytes, so this covers 0 to 52, including cuts inside the header. The
    // descriptor's helper passes an exactly sized copy, which lets AddressSanitizer catch a read
    // beyond it.
    for (std::size_t kept = 0; kept < image.size(); ++kept) {
        Descriptor descriptor(17);
        EXPECT_EQ(descriptor.decrypt(Bytes(image.begin(), image.begin() + kept), 17), PES_XCRYPT_TRUNCATED)
            << kept << " bytes kept";
        expect_no_payload(descriptor);
    }
    Bytes extended = image;
    extended.push_back(0);
    Descriptor descriptor(17);
    // The size has to match the header exactly: a surplus byte is an error too, but is reported as
    // corruption rather than truncation.
    EXPECT_EQ(descriptor.decrypt(extended, 17), PES_XCRYPT_CORRUPT);
}

// Overwrites a header field, lowest byte first, so 51 becomes 33 00 00 00 in hex. The version is
// at offset 4, the generation at 8 and the payload length at 12. The offset is not checked and
// needs four bytes after it.
void put_le32(Bytes& image, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(CrypterImage, DamagedFieldsGiveTheirOwnCode) {
    const Bytes image = encrypt_payload(19, random_bytes(50, 5));
    struct Damage {
        const char* what;
        void (*apply)(Bytes&);
        std::int32_t expected;
    };
    // The header fields must be examined before the check, or the first three rows would all
    // report corruption. For the 82-byte image, a length of 51 needs 83 bytes and counts as
    // truncated, while 49 needs 81 and leaves one over, which counts as corrupt. A length near the
    // 32-bit limit is corrupt, not truncated.
    const Damage cases[] = {
        {"magic", [](Bytes& b) { b[0] ^= 1; }, PES_XCRYPT_BAD_MAGIC},
        {"version", [](Bytes& b) { put_le32(b, 4, 2); }, PES_XCRYPT_BAD_VERSION},
        {"generation", [](Bytes& b) { put_le32(b, 8, 18); }, PES_XCRYPT_WRONG_GENERATION},
        {"absurd length", [](Bytes& b) { put_le32(b, 12, 0xFFFFFFFFu); }, PES_XCRYPT_CORRUPT},
        {"length one more", [](Bytes& b) { put_le32(b, 12, 51); }, PES_XCRYPT_TRUNCATED},
        {"length one less", [](Bytes& b) { put_le32(b, 12, 49); }, PES_XCRYPT_CORRUPT},
        {"nonce", [](Bytes& b) { b[20] ^= 0x80; }, PES_XCRYPT_CORRUPT},
        {"ciphertext", [](Bytes& b) { b[60] ^= 0x10; }, PES_XCRYPT_CORRUPT},
        {"check", [](Bytes& b) { b.back() ^= 0x01; }, PES_XCRYPT_CORRUPT},
    };
    for (const Damage& damage : cases) {
        // Each row starts from the intact image, so the damage does not add up.
        Bytes damaged = image;
        damage.apply(damaged);
        Descriptor with_length(19);
        EXPECT_EQ(with_length.decrypt(damaged, 19), damage.expected) << damage.what;
        expect_no_payload(with_length);
    }
}

TEST(CrypterImage, HeaderOnlyDecryptRejectsAnAbsurdLengthWithoutReadingIt) {
    Bytes image = encrypt_payload(18, random_bytes(10, 6));
    // Adding the 32 bytes of overhead to this length in 32-bit arithmetic would wrap round to 16
    // and look plausible. The call is not told the image size, so the length itself has to be
    // refused.
    put_le32(image, 12, 0xFFFFFFF0u);
    Descriptor descriptor(18);
    descriptor.set().decrypt(descriptor.handle(), image.data(), crypter().key_for(18));
    expect_no_payload(descriptor);
}

TEST(CrypterImage, KeysOfAnotherGenerationOrSetFail) {
    for (const int written : kGenerations) {
        const Bytes image = encrypt_payload(written, random_bytes(33, 7));
        for (const int used : kGenerations) {
            if (used == written) continue;
            // Generations 16 and 17 share the old set, and 18 to 21 the new one. A key from the
            // same set is accepted as a key but does not match the image, as with 18 and 21; a key
            // from the other set is refused outright, as with 17 and 18.
            const bool same_set = (written <= 17) == (used <= 17);
            Descriptor descriptor(written);
            EXPECT_EQ(descriptor.decrypt(image, used), same_set ? PES_XCRYPT_WRONG_GENERATION : PES_XCRYPT_BAD_KEY)
                << written << " read with " << used;
            expect_no_payload(descriptor);
            if (!same_set) {
                EXPECT_TRUE(descriptor.encrypt(crypter().key_for(used)).empty());
            }
        }
    }
}

// The eight bytes before the key bytes of each exported key object: the
// magic, the generation, its key set (1 old, 2 new) and two zero bytes.
TEST(CrypterImage, KeyObjectsStartWithMagicGenerationAndSet) {
    // Row i belongs to kGenerations[i], so the two must stay in the same order.
    const std::uint8_t expected[6][8] = {
        {'F', 'X', 'K', '1', 16, 1, 0, 0}, {'F', 'X', 'K', '1', 17, 1, 0, 0}, {'F', 'X', 'K', '1', 18, 2, 0, 0},
        {'F', 'X', 'K', '1', 19, 2, 0, 0}, {'F', 'X', 'K', '1', 20, 2, 0, 0}, {'F', 'X', 'K', '1', 21, 2, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        const auto* key = static_cast<const std::uint8_t*>(crypter().key_for(kGenerations[i]));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(Bytes(key, key + 8), Bytes(expected[i], expected[i] + 8)) << kGenerations[i];
    }
}

TEST(CrypterImage, ARelabelledImageFailsTheCheck) {
    Bytes image = encrypt_payload(18, random_bytes(40, 8));
    // The header now agrees with the key of generation 19, so the generation test passes and only
    // the check can reject the image.
    put_le32(image, 8, 19);
    Descriptor descriptor(19);
    EXPECT_EQ(descriptor.decrypt(image, 19), PES_XCRYPT_CORRUPT);
}

TEST(CrypterImage, DecryptReplacesTheEarlierPayload) {
    const Bytes first = random_bytes(100, 9);
    // The second payload is shorter than the first, so a length left over from the first would
    // show.
    const Bytes second = random_bytes(7, 10);
    Descriptor descriptor(21);
    ASSERT_EQ(descriptor.decrypt(encrypt_payload(21, first), 21), PES_XCRYPT_OK);
    ASSERT_EQ(descriptor.decrypt(encrypt_payload(21, second), 21), PES_XCRYPT_OK);
    EXPECT_EQ(descriptor.payload(), second);

    Bytes corrupt = encrypt_payload(21, first);
    corrupt[40] ^= 4;
    // A failed decryption also discards the payload that was loaded before it, so the descriptor
    // never goes on offering the previous file.
    EXPECT_EQ(descriptor.decrypt(corrupt, 21), PES_XCRYPT_CORRUPT);
    expect_no_payload(descriptor);
    EXPECT_EQ(descriptor.set().payload_length(descriptor.handle()), 0u);
}

TEST(CrypterImage, BadArgumentsFailCleanly) {
    const Bytes image = encrypt_payload(16, random_bytes(20, 11));
    const auto n = static_cast<std::uint32_t>(image.size());
    const void* key = crypter().key_for(16);
    const CrypterSet& old_set = crypter().set_for(16);
    EXPECT_EQ(old_set.decrypt_with_length(nullptr, image.data(), n, key), PES_XCRYPT_BAD_ARGUMENT);

    Descriptor descriptor(16);
    EXPECT_EQ(old_set.decrypt_with_length(descriptor.handle(), nullptr, 52, key), PES_XCRYPT_BAD_ARGUMENT);
    EXPECT_EQ(old_set.decrypt_with_length(descriptor.handle(), image.data(), n, nullptr), PES_XCRYPT_BAD_ARGUMENT);
    const Bytes not_a_key(64, 0);
    EXPECT_EQ(descriptor.decrypt(image, not_a_key.data()), PES_XCRYPT_BAD_KEY);

    Descriptor of_new_set(18);
    // The descriptor is valid but belongs to the other set, and each set must refuse handles it
    // did not create.
    EXPECT_EQ(old_set.decrypt_with_length(of_new_set.handle(), image.data(), n, key), PES_XCRYPT_BAD_ARGUMENT);

    // These calls return nothing, so the test is that they come back without a crash and leave the
    // record empty.
    old_set.decrypt(nullptr, image.data(), key);
    old_set.decrypt(descriptor.handle(), nullptr, key);
    expect_no_payload(descriptor);
    old_set.destroy(nullptr);

    // Starting from 99 shows that the failing call itself sets the length to 0.
    std::uint32_t length = 99;
    EXPECT_EQ(old_set.encrypt(descriptor.handle(), &length, key), nullptr) << "nothing decrypted yet";
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(old_set.encrypt(descriptor.handle(), nullptr, key), nullptr);
}

}  // namespace
}  // namespace fe::crypter_test

// Run-time binding of the crypter library: failure texts, optional extras,
// key lookup, the payload pointer.
#include "edit_io/crypter_binding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tests/crypter/crypter_harness.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

#ifdef _WIN32
constexpr const char* kLibrarySuffix = ".dll";
#else
constexpr const char* kLibrarySuffix = ".so";
#endif

// The folder comes from the executable, not the current directory, so the stubs are found wherever
// the tests are started. With the .so suffix, fe_crypter_missing_export gives
// testlib/libfe_crypter_missing_export.so.
std::filesystem::path stub_library(const std::string& name) {
    return executable_folder() / "testlib" / ("lib" + name + kLibrarySuffix);
}

TEST(CrypterBinding, MissingLibraryReportsTheLibrary) {
    std::string error;
    EXPECT_EQ(CrypterLibrary::bind(executable_folder() / "lib" / "no_such_crypter.dll", &error), nullptr);
    // The text names libpesXcrypter.dll whatever path was asked for: here the file was
    // no_such_crypter.dll, and the .dll ending stays the same where libraries end in .so.
    EXPECT_EQ(error, "Failed to load libpesXcrypter.dll");
}

// Without the executable's own folder there is no library to bind: one
// planted in the current directory is never picked up.
TEST(CrypterBinding, AnUnknownProgramFolderLoadsNothingFromTheCurrentDirectory) {
    const std::filesystem::path real = default_crypter_path();
    EXPECT_TRUE(crypter_path_beside({}).empty());
    EXPECT_TRUE(crypter_path_beside("fe_tests").empty());
    fixtures::TempFolder planted;
    std::filesystem::create_directories(planted / "lib");
    // A loadable library now sits at lib/ under the planted folder, so the relative path bound
    // below names a real file and a refusal cannot be put down to a missing one.
    std::filesystem::copy_file(real, planted / "lib" / real.filename());
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(planted.path());
    std::string unknown_folder;
    std::string relative;
    const bool bound_unknown = CrypterLibrary::bind(crypter_path_beside({}), &unknown_folder) != nullptr;
    const bool bound_relative = CrypterLibrary::bind(std::filesystem::path("lib") / real.filename(), &relative) != nullptr;
    std::filesystem::current_path(previous);
    EXPECT_FALSE(bound_unknown);
    EXPECT_EQ(unknown_folder, "Failed to load libpesXcrypter.dll");
    EXPECT_FALSE(bound_relative);
    EXPECT_EQ(relative, "Failed to load libpesXcrypter.dll");
}

TEST(CrypterBinding, MissingExportReportsTheExport) {
    std::string error;
    // This stub has to load for the export to be looked up at all; the error then names the export
    // instead of the library.
    EXPECT_EQ(CrypterLibrary::bind(stub_library("fe_crypter_missing_export"), &error), nullptr);
    EXPECT_EQ(error, "Failed to load encryptWithKeyNew");
}

TEST(CrypterBinding, EightExportsAreEnoughAndExtrasStayNull) {
    std::string error;
    const auto library = CrypterLibrary::bind(stub_library("fe_crypter_eight_exports"), &error);
    ASSERT_NE(library, nullptr) << error;
    // 16 and 21 lie on either side of the split between 17 and 18, so both sets are checked.
    for (const int generation : {16, 21}) {
        const CrypterSet& set = library->set_for(generation);
        EXPECT_NE(set.encrypt, nullptr);
        EXPECT_EQ(set.decrypt_with_length, nullptr);
        EXPECT_EQ(set.payload_length, nullptr);
        EXPECT_EQ(set.decrypt_in_place, nullptr);
    }
    EXPECT_EQ(library->key_for(18), nullptr);
}

TEST(CrypterBinding, OurLibraryLivesBesideTheProgramWithEverything) {
    const std::filesystem::path path = default_crypter_path();
    EXPECT_EQ(path.parent_path(), executable_folder() / "lib");
    EXPECT_EQ(path.filename().string(), std::string("libpesXcrypter") + kLibrarySuffix);

    const CrypterLibrary& library = crypter_test::crypter();
    // Addresses are compared, not contents: set_for returns a reference to a shared set, one for
    // 16 and 17 and another for 18 and 21.
    EXPECT_NE(&library.set_for(17), &library.set_for(18));
    EXPECT_EQ(&library.set_for(16), &library.set_for(17));
    EXPECT_EQ(&library.set_for(18), &library.set_for(21));
    for (const int generation : {16, 18}) {
        EXPECT_NE(library.set_for(generation).decrypt_with_length, nullptr);
        EXPECT_NE(library.set_for(generation).payload_length, nullptr);
        EXPECT_NE(library.set_for(generation).decrypt_in_place, nullptr);
    }
    std::set<const void*> keys;
    // Equal pointers collapse in the set, so a size of 6 means six different keys. A null pointer
    // would count as one of them, hence the separate check.
    for (const int generation : crypter_test::kGenerations) keys.insert(library.key_for(generation));
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys.count(nullptr), 0u);
    // Generations just outside 16 to 21 get null, not the key of a neighbour.
    EXPECT_EQ(library.key_for(15), nullptr);
    EXPECT_EQ(library.key_for(22), nullptr);
}

TEST(CrypterBinding, DescriptorPayloadFollowsTheLibrary) {
    const crypter_test::Bytes payload = crypter_test::random_bytes(77, 12);
    const crypter_test::Bytes image = crypter_test::encrypt_payload(20, payload);
    crypter_test::Descriptor descriptor(20);
    EXPECT_EQ(descriptor_payload(descriptor.handle()), nullptr);
    descriptor.set().decrypt(descriptor.handle(), image.data(), crypter_test::crypter().key_for(20));
    const std::uint8_t* read = descriptor_payload(descriptor.handle());
    ASSERT_NE(read, nullptr);
    // The pointer carries no length, so the size comes from the original payload. The bytes are
    // copied and compared while the descriptor is still alive.
    EXPECT_EQ(crypter_test::Bytes(read, read + payload.size()), payload);
    EXPECT_EQ(descriptor_payload(nullptr), nullptr);
}

}  // namespace
}  // namespace fe

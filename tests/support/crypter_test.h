// The base of the tests that work through the crypter library beside the test
// runner, as the programs do: the library is bound before each test (a test
// whose library cannot be bound, or cannot encrypt, fails with the reason),
// and each test has a fresh folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit_io/crypter_binding.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/support/temp_folder.h"

namespace fe::fixtures {

class CrypterTest : public ::testing::Test {
protected:
    // A derived SetUp starts with ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp()).
    void SetUp() override {
        std::string error;
        crypter_ = CrypterLibrary::bind(default_crypter_path(), &error);
        ASSERT_TRUE(crypter_) << error;
        ASSERT_TRUE(can_encrypt_payloads(*crypter_)) << "the tests cannot make files for this crypter library";
    }

    // `league` encrypted into the file `name` of the test's folder.
    std::filesystem::path write_encrypted(const std::string& name, const EditFixture& league) const {
        const std::filesystem::path path = folder_ / name;
        const std::vector<std::uint8_t> image = encrypt_payload(*crypter_, league.generation, build_payload(league));
        EXPECT_FALSE(image.empty()) << "the crypter could not encrypt " << name;
        put_file(path, image);
        return path;
    }

    // info's line for a payload of `bytes`: a library that does not give the
    // payload's length leaves the records' extent, labelled so.
    std::string payload_bytes_line(std::size_t bytes) const {
        return "payload bytes: " + std::to_string(bytes) +
               (crypter_->set_for(21).payload_length ? "" : " (to the end of the last record; the crypter library does "
                                                            "not give the payload's length)") + "\n";
    }

    std::unique_ptr<CrypterLibrary> crypter_;
    TempFolder folder_;  // one per test: ctest runs the tests in parallel processes
};

}  // namespace fe::fixtures

// The base of the tests that work through the crypter library beside the test
// runner, as the programs do: the library is bound before each test (a test
// whose library cannot be bound fails with the binding's message), and each
// test has a fresh folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "edit_io/crypter_binding.h"
#include "tests/support/temp_folder.h"

namespace fe::fixtures {

class CrypterTest : public ::testing::Test {
protected:
    // A derived SetUp starts with ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp()).
    void SetUp() override {
        std::string error;
        crypter_ = CrypterLibrary::bind(default_crypter_path(), &error);
        ASSERT_TRUE(crypter_) << error;
    }

    std::unique_ptr<CrypterLibrary> crypter_;
    TempFolder folder_;  // one per test: ctest runs the tests in parallel processes
};

}  // namespace fe::fixtures

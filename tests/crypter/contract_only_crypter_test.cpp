// What the program does with a crypter library that has only what the
// contract gives: the strict test library of strict/, bound by the test
// runner copy in bin/strict (elsewhere these tests are skipped). It does not
// give the payload's length, puts an inaccessible page right after the
// payload, trusts its image header, and faults on purpose for flag 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "edit_io/edit_file.h"
#include "platform/fault_guard.h"
#include "edit_io/load_errors.h"
#include "tests/crypter/strict/strict_format.h"
#include "tests/support/crypter_test.h"
#include "tests/support/demo_league.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using fixtures::without_carriage_returns;

// Checks how loading, decrypt, encrypt and info behave when the crypter library reveals little
// about a payload. SetUp builds one payload for a fixed generation, and the tests wrap it, or a
// lengthened, shortened or edited copy, in an image made by the strict library's own format code.
// The image then goes through load_edit_file in this process, where exact codes and the editor
// state can be seen, or through the fedit executable, where messages, exit codes and output files
// are checked. The base SetUp must come first, as it provides the crypter used from then on.
class ContractOnlyCrypter : public fixtures::CrypterTest {
protected:
    void SetUp() override {
        // A fatal failure inside a called function ends just that function. The wrapper passes it
        // on, so crypter_ is not used below after a failed base setup.
        ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp());
        // The skip returns from SetUp at once and the test body does not run, so payload_ stays
        // empty with another library.
        if (!strict_crypter::is_strict_key(crypter_->key_for(21))) GTEST_SKIP() << "runs with the strict test library";
        payload_ = fixtures::build_payload(fixtures::demo_league(kGeneration));
        extent_ = payload_.size();
    }

    fixtures::ProgramResult fedit(const std::vector<std::string>& args) const {
        fixtures::ProgramResult result = fixtures::run_program(executable_folder() / "fedit", args, folder_.path());
        result.out = without_carriage_returns(result.out);
        result.err = without_carriage_returns(result.err);
        return result;
    }

    // A strict image of `payload` in the file `name`.
    fs::path image_file(const std::string& name, const Bytes& payload, std::uint32_t flags = 0) const {
        const fs::path path = folder_ / name;
        // The key is that of kGeneration whatever the file is called, and flags left at 0 ask for
        // no deliberate fault.
        fixtures::put_file(path, strict_crypter::image_of(crypter_->key_for(kGeneration), payload, flags));
        return path;
    }

    // The tests also pass "21" to --pes and look for "PES21" in the output, so a change here has
    // to be made there too.
    static constexpr int kGeneration = 21;
    Bytes payload_;
    // Size of the payload as built, with nothing after its last record. This is the length the
    // program must work out from the records.
    std::size_t extent_ = 0;
};

TEST_F(ContractOnlyCrypter, DecryptWritesExactlyTheRecordsExtentAndSaysTheLengthIsUnknown) {
    Bytes with_trailing = payload_;
    // Distinct values 0 to 99, so that trailing bytes copied by mistake would show in the
    // comparison.
    for (int k = 0; k < 100; ++k) with_trailing.push_back(static_cast<std::uint8_t>(k));
    const fs::path file = image_file("EDIT", with_trailing);
    // Once with the generation named and once with it detected; both ways must stop at the same
    // byte.
    for (const bool named : {true, false}) {
        const fs::path out = folder_ / (named ? "named" : "detected");
        std::vector<std::string> args = {"decrypt", file.string(), "-o", out.string()};
        if (named) args.insert(args.end(), {"--pes", "21"});
        const auto run = fedit(args);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(fixtures::bytes_of(out), payload_) << named;  // not the 100 bytes after the last record
        EXPECT_NE(run.err.find("does not give the payload's length: wrote the " + std::to_string(extent_) + " bytes"),
                  std::string::npos)
            << run.err;
    }
    const auto info = fedit({"info", file.string()});
    EXPECT_NE(info.out.find("payload bytes: " + std::to_string(extent_) + " (to the end of the last record; the crypter "
                            "library does not give the payload's length)\n"),
              std::string::npos)
        << info.out;
    const auto json = fedit({"info", "--json", file.string()});
    // The raw text is searched, so this also fixes the order of the two members and the absence of
    // spaces.
    EXPECT_NE(json.out.find("\"payload_bytes\":" + std::to_string(extent_) + ",\"payload_bytes_are\":\"records\""),
              std::string::npos)
        << json.out;
}

TEST_F(ContractOnlyCrypter, APayloadShorterThanItsRecordsFailsToLoad) {
    // The file is longer than the records' extent (the image adds 16 bytes),
    // so only the page after the payload tells: its touch is a contained fault.
    const Bytes short_payload(payload_.begin(), payload_.end() - 3);
    // Three bytes cut and 16 added make the file extent_ + 13 bytes long, so a check of the file's
    // size against the extent would let it through.
    const fs::path file = image_file("short", short_payload);
    EditorState state;
    EXPECT_EQ(load_edit_file(state, *crypter_, file, {.generations = {kGeneration}}).code, kFaultAccessViolation);
    // A failed load must leave the state empty and not holding part of a file.
    EXPECT_FALSE(state.has_file());
    const auto run = fedit({"decrypt", "--pes", "21", file.string(), "-o", (folder_ / "out").string()});
    EXPECT_EQ(run.exit_code, 3);
    // The number is the status 0xC0000005 read as a signed 32-bit value: 3221225477 - 4294967296 =
    // -1073741819.
    EXPECT_NE(run.err.find("File loading failed with code -1073741819."), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder_ / "out"));
}

TEST_F(ContractOnlyCrypter, AFaultInsideDecryptIsThatFilesLoadFailureAndTheRunGoesOn) {
    const fs::path good = image_file("good", payload_);
    // Same payload and key as the good file; the flag alone makes the difference.
    const fs::path faulty = image_file("faulty", payload_, strict_crypter::kFlagFaultInDecrypt);
    EditorState state;
    EXPECT_EQ(load_edit_file(state, *crypter_, faulty, {.generations = {kGeneration}}).code, kFaultAccessViolation);
    EXPECT_EQ(load_edit_file(state, *crypter_, faulty, {}).code, kFaultAccessViolation);  // detecting: no other key tried
    // Loading into the same state straight after two faults shows that neither left it unusable.
    // This load succeeds, so it is the one that needs the release below.
    EXPECT_EQ(load_edit_file(state, *crypter_, good, {}).code, kLoadOk);
    release_file(state, *crypter_);

    const auto run = fedit({"info", good.string(), faulty.string(), good.string()});
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_EQ(run.out.find("== " + good.string()), 0u) << run.out;
    // The good file is both first and third. If the third report were missing, the last match
    // would be the first report, at position 0.
    EXPECT_NE(run.out.rfind("== " + good.string() + "\ngeneration: PES21"), 0u) << run.out;  // the third file too
    EXPECT_NE(run.err.find("File loading failed with code -1073741819."), std::string::npos) << run.err;
}

TEST_F(ContractOnlyCrypter, TruncatedFilesFailAndABatchReportsEveryFile) {
    const fs::path good = image_file("good", payload_);
    const Bytes image = fixtures::bytes_of(good);
    std::vector<std::string> args = {"info", good.string()};
    // The cuts go from a few bytes to one byte short of the whole image, so they end at different
    // depths of the file. The good file stands before and after them in the batch.
    for (const std::size_t cut : {std::size_t{13}, std::size_t{100}, std::size_t{4096}, image.size() / 10, image.size() - 1}) {
        const fs::path cut_file = folder_ / ("cut" + std::to_string(cut));
        fixtures::put_file(cut_file, Bytes(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(cut)));
        args.push_back(cut_file.string());
    }
    args.push_back(good.string());
    const auto run = fedit(args);
    EXPECT_EQ(run.exit_code, 3) << run.err;
    // Starts at 1 because args[0] is the command name.
    for (std::size_t k = 1; k < args.size(); ++k)
        EXPECT_NE(run.out.find("== " + args[k] + "\n"), std::string::npos) << args[k] << "\n" << run.out;
    EXPECT_NE(run.out.rfind("== " + good.string() + "\ngeneration: PES21"), run.out.find("== " + good.string()));
}

TEST_F(ContractOnlyCrypter, EncryptNeedsAFileLikeThePayload) {
    const fs::path file = image_file("EDIT", payload_);
    const fs::path payload = folder_ / "payload";
    ASSERT_EQ(fedit({"decrypt", file.string(), "-o", payload.string()}).exit_code, 0);
    Bytes edited = fixtures::bytes_of(payload);
    // XOR with a value other than zero always changes the byte, and the length stays the same, as
    // --like requires.
    edited[200] ^= 0x55;  // inside the first player record
    fixtures::put_file(payload, edited);

    const auto refused = fedit({"encrypt", "--pes", "21", payload.string(), "-o", (folder_ / "out").string()});
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_NE(refused.err.find("cannot encrypt a raw payload on its own"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("give --like FILE"), std::string::npos) << refused.err;

    const fs::path out = folder_ / "out";
    const auto run = fedit({"encrypt", "--pes", "21", payload.string(), "--like", file.string(), "-o", out.string()});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Must equal an image built directly from the edited payload: the bytes come from the payload
    // file and not from the one given to --like.
    EXPECT_EQ(fixtures::bytes_of(out), strict_crypter::image_of(crypter_->key_for(kGeneration), edited));

    const fs::path longer = folder_ / "longer";
    // One byte more than the records of the --like file span, extent_ + 1 against extent_, is
    // enough to be refused.
    edited.push_back(0);
    fixtures::put_file(longer, edited);
    const auto mismatch = fedit({"encrypt", "--pes", "21", longer.string(), "--like", file.string(), "-o", out.string()});
    EXPECT_EQ(mismatch.exit_code, 2);
    EXPECT_NE(mismatch.err.find("the records of " + file.string() + " span " + std::to_string(extent_)),
              std::string::npos)
        << mismatch.err;
}

}  // namespace
}  // namespace fe

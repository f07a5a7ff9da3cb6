// Throughput of libpesXcrypter on a full-size save (11 MB), through the same
// run-time binding the editor uses.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "crypter/pes_xcrypter.h"
#include "edit_io/crypter_binding.h"

namespace {

// Times decryption and encryption of one 11 MB payload through the functions that a CrypterLibrary
// hands out for generation 21. Both benchmarks first check that the library could be bound, then
// build a LoadedFile, which makes an encrypted image and decrypts it once into its descriptor, so
// this preparation stays outside the timed loop. Decryption works from the image and encryption
// from the descriptor, and both report throughput over the payload bytes alone.
constexpr int kGeneration = 21;
constexpr std::uint32_t kPayloadLength = 11u << 20;
// Bytes by which an image exceeds its payload: the encryption benchmark expects 11534336 + 32 =
// 11534368 and reports any other length as a failure.
constexpr std::uint32_t kImageOverhead = 32;

// Binds on the first call and keeps the outcome, so a failed bind stays null for the whole run and
// is not tried again.
const fe::CrypterLibrary* crypter() {
    static const std::unique_ptr<fe::CrypterLibrary> library = [] {
        std::string error;
        return fe::CrypterLibrary::bind(fe::default_crypter_path(), &error);
    }();
    return library.get();
}

// A descriptor holding a decrypted 11 MB payload of random bytes, loaded from
// its image as the editor loads a file.
struct LoadedFile {
    // Members are initialised in this order, and the descriptor needs the set. crypter() is
    // dereferenced unchecked, so usable() must have returned true before a LoadedFile is made.
    const fe::CrypterSet& set = crypter()->set_for(kGeneration);
    const void* key = crypter()->key_for(kGeneration);
    void* descriptor = set.create();
    std::vector<std::uint8_t> image;

    LoadedFile() {
        std::vector<std::uint8_t> payload(kPayloadLength);
        // The fixed seed gives the same payload in every run, which keeps results comparable.
        std::mt19937 generator(42);
        for (auto& byte : payload) byte = static_cast<std::uint8_t>(generator());
        // Encrypt from our own buffer, then load the result as a real file.
        void* scratch = set.create();
        static_cast<PesFileDescriptor*>(scratch)->payload = payload.data();
        static_cast<PesFileDescriptor*>(scratch)->payload_length = kPayloadLength;
        std::uint32_t length = 0;
        const std::uint8_t* bytes = set.encrypt(scratch, &length, key);
        // Copied before scratch is destroyed, so the image does not depend on how long the
        // returned bytes live.
        image.assign(bytes, bytes + length);
        set.destroy(scratch);
        set.decrypt_with_length(descriptor, image.data(), length, key);
    }
    ~LoadedFile() { set.destroy(descriptor); }
};

bool usable(benchmark::State& state) {
    if (crypter() != nullptr) return true;
    state.SkipWithError("libpesXcrypter not found beside the benchmark");
    return false;
}

void BM_Decrypt11MB(benchmark::State& state) {
    if (!usable(state)) return;
    LoadedFile file;
    const auto length = static_cast<std::uint32_t>(file.image.size());
    for (auto _ : state) {
        const std::int32_t status = file.set.decrypt_with_length(file.descriptor, file.image.data(), length, file.key);
        benchmark::DoNotOptimize(status);
        if (status != 0) state.SkipWithError("decryption failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPayloadLength);
}
BENCHMARK(BM_Decrypt11MB)->Unit(benchmark::kMillisecond);

void BM_Encrypt11MB(benchmark::State& state) {
    if (!usable(state)) return;
    LoadedFile file;
    for (auto _ : state) {
        std::uint32_t length = 0;
        benchmark::DoNotOptimize(file.set.encrypt(file.descriptor, &length, file.key));
        if (length != kPayloadLength + kImageOverhead) state.SkipWithError("encryption failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPayloadLength);
}
BENCHMARK(BM_Encrypt11MB)->Unit(benchmark::kMillisecond);

}  // namespace

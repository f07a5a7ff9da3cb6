#include "edit_io/generation_detection.h"

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "model/generation.h"

namespace fe {

namespace {

// Decrypts with the generation's key and runs the loader's decoding over the
// payload; true when both succeed.
bool generation_fits(const CrypterLibrary& crypter, int generation, const std::vector<std::uint8_t>& file_bytes) {
    if (!codec_for(generation)) return false;
    std::size_t payload_length = 0;
    int error = kLoadOk;
    FileDescriptor descriptor = decrypt_file(crypter, generation, file_bytes, &payload_length, &error);
    if (!descriptor) return false;
    DecodedRecords records;
    const ConstPayload payload{descriptor_payload(descriptor), payload_length};
    const bool decodes = decode_payload(generation, payload, records) == kLoadOk;
    crypter.set_for(generation).destroy(descriptor);
    return decodes;
}

// Passes on to the view only what a generation whose key decrypted the file
// does: trying a key that does not fit is no load the view should show.
class FittingKeyView final : public LoadView {
public:
    explicit FittingKeyView(LoadView* view) : view_(view) {}
    void decoding_generation(int generation) override {
        if (!view_) return;
        view_->load_beginning(generation);
        view_->decoding_generation(generation);
    }
    void load_completed() override {
        if (view_) view_->load_completed();
    }

private:
    LoadView* view_;
};

// `load(generation)` for each generation from the newest down until one
// loads; the loader itself is the test, so no payload is decoded twice.
template <typename Load>
int load_detecting(Load load) {
    for (int candidate : kGenerationsNewestFirst) {
        const int result = load(candidate);
        if (result == kLoadOk || fails_for_every_generation(result)) return result;
    }
    return kLoadNoGenerationFits;
}

}  // namespace

int detect_generation(const CrypterLibrary& crypter, const std::vector<std::uint8_t>& file_bytes) {
    for (int generation : kGenerationsNewestFirst) {
        if (generation_fits(crypter, generation, file_bytes)) return generation;
    }
    return 0;
}

int detect_generation_of_file(const CrypterLibrary& crypter, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (read_edit_file(path, bytes) != kLoadOk) return 0;
    return detect_generation(crypter, bytes);
}

int load_edit_file_of_any_generation(EditorState& state, const CrypterLibrary& crypter, int generation,
                                     const std::filesystem::path& path, LoadView* view) {
    if (generation != 0) return load_edit_file(state, crypter, generation, path, view);
    FittingKeyView fitting_key_view(view);
    const int previous_generation = state.GameVersion;
    const int result = load_detecting(
        [&](int candidate) { return load_edit_file(state, crypter, candidate, path, &fitting_key_view); });
    if (result == kLoadOk) return result;
    state.GameVersion = previous_generation;
    if (view) view->load_failed(result);
    return result;
}

int read_edit_records_of_any_generation(EditorState& state, const CrypterLibrary& crypter, int generation,
                                        const std::filesystem::path& path, std::string* sha256) {
    if (generation != 0) return read_edit_records(state, crypter, generation, path, sha256);
    return read_edit_records_of_first_fitting(state, crypter, kGenerationsNewestFirst, path, sha256);
}

}  // namespace fe

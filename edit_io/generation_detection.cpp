#include "edit_io/generation_detection.h"

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"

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

}  // namespace

int detect_generation(const CrypterLibrary& crypter, const std::vector<std::uint8_t>& file_bytes) {
    for (int generation = 21; generation >= 16; --generation) {
        if (generation_fits(crypter, generation, file_bytes)) return generation;
    }
    return 0;
}

int detect_generation_of_file(const CrypterLibrary& crypter, const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!read_whole_file(path, bytes)) return 0;
    return detect_generation(crypter, bytes);
}

int load_edit_file_of_any_generation(EditorState& state, const CrypterLibrary& crypter, int generation,
                                     const std::filesystem::path& path) {
    if (generation == 0) {
        std::vector<std::uint8_t> bytes;
        const bool readable = read_whole_file(path, bytes);
        generation = readable ? detect_generation(crypter, bytes) : 0;
        if (generation == 0) {
            release_file(state, crypter);  // as after any failed load: no file
            return readable ? kLoadNoGenerationFits : kLoadFileUnreadable;
        }
    }
    return load_edit_file(state, crypter, generation, path);
}

}  // namespace fe

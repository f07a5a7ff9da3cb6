// decrypt and encrypt: between an encrypted EDIT file and its raw payload.
#include "cli/command.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"

namespace fe::cli {

namespace {

struct CryptOptions {
    int generation = 0;
    std::string input;
    std::string output;
};

CommandResult write_output(const std::string& output, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (!write_file_atomically(utf8_path(output), bytes, &error)) return CommandResult::failure(kExitWriteFailed, error);
    return {};
}

// The payload of the file a detecting load accepted.
CommandResult decrypt_detected(const CrypterLibrary& crypter, const CryptOptions& options) {
    EditorState state;
    const int error = load_edit_file(state, crypter, utf8_path(options.input), {}).code;
    if (error) return CommandResult::load_failure(error);
    const MutablePayload payload = loaded_payload(state);
    const std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
    release_file(state, crypter);
    return write_output(options.output, bytes);
}

// With a named generation only the key has to fit: the payload is written
// whether its records decode or not.
CommandResult decrypt_to_file(const CrypterLibrary& crypter, const CryptOptions& options) {
    if (options.generation == 0) return decrypt_detected(crypter, options);
    std::vector<std::uint8_t> file_bytes;
    if (!read_whole_file(utf8_path(options.input), file_bytes)) return CommandResult::load_failure(kLoadFileUnreadable);
    std::size_t length = 0;
    int error = 0;
    FileDescriptor descriptor = decrypt_file(crypter, options.generation, file_bytes, &length, &error);
    if (!descriptor) return CommandResult::load_failure(error);
    const std::uint8_t* payload = descriptor_payload(descriptor);
    std::vector<std::uint8_t> bytes(payload, payload + length);
    crypter.set_for(options.generation).destroy(descriptor);
    return write_output(options.output, bytes);
}

CommandResult encrypt_to_file(const CrypterLibrary& crypter, const CryptOptions& options) {
    const CrypterSet& set = crypter.set_for(options.generation);
    if (!set.set_payload) {
        return CommandResult::failure(kExitWriteFailed,
                                      "this crypter library cannot encrypt a raw payload (it lacks setPayload)");
    }
    std::vector<std::uint8_t> payload;
    switch (read_file_bounded(utf8_path(options.input), max_edit_payload_size(), payload)) {
        case ReadOutcome::Ok: break;
        case ReadOutcome::TooLarge:
            return CommandResult::failure(kExitLoadFailed, options.input + " is larger than any EDIT payload (" +
                                                               std::to_string(max_edit_payload_size()) + " bytes)");
        case ReadOutcome::Unreadable: return CommandResult::failure(kExitLoadFailed, "cannot read " + options.input);
    }
    std::vector<std::uint8_t> image;
    if (FileDescriptor descriptor = set.create()) {
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        if (set.set_payload(descriptor, payload.data(), static_cast<std::uint32_t>(payload.size())) == 0) {
            bytes = set.encrypt(descriptor, &length, crypter.key_for(options.generation));
        }
        if (bytes) image.assign(bytes, bytes + length);
        set.destroy(descriptor);
    }
    if (image.empty()) return CommandResult::failure(kExitWriteFailed, "the crypter library could not encrypt the payload");
    return write_output(options.output, image);
}

// A raw payload does not tell its generation: encrypt needs --pes.
std::shared_ptr<CryptOptions> add_crypt_options(CLI::App& command, const char* input_help, const char* output_help,
                                                bool generation_required) {
    auto options = std::make_shared<CryptOptions>();
    add_generation_option(command, options->generation);
    if (generation_required) {
        command.get_option("--pes")->required()->description("Game generation of the payload (" +
                                                             supported_generations_text() + ")");
    }
    command.add_option("INPUT", options->input, input_help)->required();
    command.add_option("-o,--output", options->output, output_help)->required();
    return options;
}

}  // namespace

CommandRun setup_decrypt(CLI::App& command) {
    auto options = add_crypt_options(command, "Encrypted EDIT file", "Where the payload goes", false);
    return [options] {
        return run_with_crypter([&](const CrypterLibrary& crypter) { return decrypt_to_file(crypter, *options); });
    };
}

CommandRun setup_encrypt(CLI::App& command) {
    auto options = add_crypt_options(command, "Raw payload", "Where the encrypted EDIT file goes", true);
    return [options] {
        return run_with_crypter([&](const CrypterLibrary& crypter) { return encrypt_to_file(crypter, *options); });
    };
}

}  // namespace fe::cli

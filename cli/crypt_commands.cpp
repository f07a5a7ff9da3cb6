// decrypt and encrypt: between an encrypted EDIT file and its raw payload.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"

namespace fe::cli {

namespace {

struct CryptOptions {
    int generation = 0;
    std::string input;
    std::string output;
};

int run_decrypt(const CryptOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    std::vector<std::uint8_t> file_bytes;
    if (!read_whole_file(options.input, file_bytes)) {
        std::fprintf(stderr, "%s\n", load_failure_message(kLoadFileUnreadable).c_str());
        return kExitLoadFailed;
    }
    std::size_t length = 0;
    int error = 0;
    FileDescriptor descriptor = decrypt_file(*crypter, options.generation, file_bytes, &length, &error);
    if (!descriptor) {
        std::fprintf(stderr, "%s\n", load_failure_message(error).c_str());
        return kExitLoadFailed;
    }
    const std::uint8_t* payload = descriptor_payload(descriptor);
    std::vector<std::uint8_t> bytes(payload, payload + length);
    crypter->set_for(options.generation).destroy(descriptor);
    std::string write_error;
    if (!write_file_atomically(options.output, bytes, &write_error)) {
        std::fprintf(stderr, "fedit: %s\n", write_error.c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

int run_encrypt(const CryptOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    const CrypterSet& set = crypter->set_for(options.generation);
    if (!set.set_payload) {
        std::fprintf(stderr, "fedit: this crypter library cannot encrypt a raw payload (it lacks setPayload)\n");
        return kExitWriteFailed;
    }
    std::vector<std::uint8_t> payload;
    if (!read_whole_file(options.input, payload) || payload.size() > 0xFFFFFFFFu) {
        std::fprintf(stderr, "fedit: cannot read %s\n", options.input.c_str());
        return kExitLoadFailed;
    }
    std::vector<std::uint8_t> image;
    if (FileDescriptor descriptor = set.create()) {
        std::uint32_t length = 0;
        const std::uint8_t* bytes = nullptr;
        if (set.set_payload(descriptor, payload.data(), static_cast<std::uint32_t>(payload.size())) == 0) {
            bytes = set.encrypt(descriptor, &length, crypter->key_for(options.generation));
        }
        if (bytes) image.assign(bytes, bytes + length);
        set.destroy(descriptor);
    }
    std::string write_error = "the crypter library could not encrypt the payload";
    if (image.empty() || !write_file_atomically(options.output, image, &write_error)) {
        std::fprintf(stderr, "fedit: %s\n", write_error.c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

std::shared_ptr<CryptOptions> add_crypt_options(CLI::App& command, const char* input_help, const char* output_help) {
    auto options = std::make_shared<CryptOptions>();
    add_generation_option(command, options->generation);
    command.add_option("INPUT", options->input, input_help)->required();
    command.add_option("-o,--output", options->output, output_help)->required();
    return options;
}

}  // namespace

CommandRun setup_decrypt(CLI::App& command) {
    auto options = add_crypt_options(command, "Encrypted EDIT file", "Where the payload goes");
    return [options] { return run_decrypt(*options); };
}

CommandRun setup_encrypt(CLI::App& command) {
    auto options = add_crypt_options(command, "Raw payload", "Where the encrypted EDIT file goes");
    return [options] { return run_encrypt(*options); };
}

}  // namespace fe::cli

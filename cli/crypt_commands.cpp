// decrypt and encrypt: between an encrypted EDIT file and its raw payload.
#include <CLI/CLI.hpp>
#include <cstring>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "platform/fault_guard.h"
#include "edit_io/load_errors.h"

namespace fe::cli {

namespace {

// generation 0 asks decrypt to detect it; encrypt never sees 0, since its --pes is required and
// limited to the supported range. An empty `like` means that the option was not given.
struct CryptOptions {
    int generation = 0;
    std::string input;
    std::string output;
    std::string like;  // encrypt: an EDIT file whose payload PAYLOAD replaces
};

// The bytes are copied into a vector for the writer, so the caller may release the memory behind
// the span as soon as this returns.
CommandResult write_output(const std::string& output, std::span<const std::uint8_t> bytes) {
    std::string error;
    if (!write_file_atomically(utf8_path(output), std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error))
        return CommandResult::failure(kExitWriteFailed, error);
    return {};
}

// A library with only the contract's exports does not say how long the
// payload is: what is written is the records' extent.
void say_length_unknown(CommandResult& result, std::size_t extent) {
    result.warn("the crypter library does not give the payload's length: wrote the " + std::to_string(extent) +
                " bytes from the payload's start to the end of its last record; bytes after them, if any, are not known");
}

CommandResult write_payload(const CryptOptions& options, std::span<const std::uint8_t> payload, bool length_known) {
    // The warning says that bytes were written, so it is added only after the write succeeded. It
    // leaves the exit code at kExitOk.
    CommandResult result = write_output(options.output, payload);
    if (result.ok() && !length_known) say_length_unknown(result, payload.size());
    return result;
}

// The payload of the file a detecting load accepted.
CommandResult decrypt_detected(const CrypterLibrary& crypter, const CryptOptions& options) {
    EditorState state;
    const int error = load_edit_file(state, crypter, utf8_path(options.input), {}).code;
    if (error) return CommandResult::load_failure(error);
    // The payload is passed as a view, not as a copy, so it has to be written before release_file
    // gives the state up.
    CommandResult result = write_payload(options, loaded_payload(state), state.PayloadLengthKnown);
    release_file(state, crypter);
    return result;
}

// With a named generation only the key has to fit (and, when the library
// does not give the payload's length, the header's counts): the payload is
// written whether its records decode or not.
CommandResult decrypt_to_file(const CrypterLibrary& crypter, const CryptOptions& options) {
    // Without --pes the whole file must load, since that is how its generation is found. With it,
    // the shorter way below decrypts without building an EditorState.
    if (options.generation == 0) return decrypt_detected(crypter, options);
    EditFileBytes file;
    if (const int error = read_edit_file(utf8_path(options.input), file)) return CommandResult::load_failure(error);
    std::size_t length = 0;
    int error = 0;
    const CrypterSet& set = crypter.set_for(options.generation);
    // A null descriptor is the sign of failure, with the reason in `error`; `length` counts only
    // when there is a descriptor.
    FileDescriptor descriptor = decrypt_file(crypter, options.generation, file.file(), &length, &error);
    if (!descriptor) return CommandResult::load_failure(error);
    // `length` is the payload's own length if the library exports payload_length, otherwise the
    // records' extent, which calls for the warning. The span points into the descriptor, so the
    // write comes before destroy_descriptor.
    CommandResult result = write_payload(options, {descriptor_payload(descriptor), length}, set.payload_length != nullptr);
    destroy_descriptor(set, descriptor);
    return result;
}

// A failed encryption shares kExitWriteFailed with a failed write: in both cases the output file
// has not been replaced.
CommandResult encrypt_failure(int code) {
    return CommandResult::failure(kExitWriteFailed, encrypt_failure_text(code));
}

// Takes over the descriptor and destroys it whether or not encryption succeeds, so a caller must
// neither use nor destroy it afterwards.
CommandResult encrypted_to_file(const CrypterSet& set, FileDescriptor descriptor, const void* key,
                                const std::string& output) {
    std::vector<std::uint8_t> image;
    const int code = encrypt_descriptor(set, descriptor, key, image);
    // The encrypted bytes are in `image` by now. Destroying before the code is tested covers the
    // failure path with the same call.
    destroy_descriptor(set, descriptor);
    if (code) return encrypt_failure(code);
    return write_output(output, image);
}

// The contract's own way: decrypt an EDIT file of the generation whose
// payload has PAYLOAD's length, put PAYLOAD in its place, encrypt.
CommandResult encrypt_like(const CrypterLibrary& crypter, const CryptOptions& options,
                           const std::vector<std::uint8_t>& payload) {
    EditFileBytes file;
    if (const int error = read_edit_file(utf8_path(options.like), file)) return CommandResult::load_failure(error);
    std::size_t length = 0;
    int error = 0;
    const CrypterSet& set = crypter.set_for(options.generation);
    FileDescriptor descriptor = decrypt_file(crypter, options.generation, file.file(), &length, &error);
    if (!descriptor) return CommandResult::load_failure(error);
    // The lengths must be equal because PAYLOAD is copied over the descriptor's payload, which
    // keeps its size. With 1200 bytes there, a PAYLOAD of 1000 would leave 200 old bytes at the
    // end, and one of 1300 would run 100 bytes past it. The descriptor is destroyed here because
    // encrypted_to_file, which otherwise does it, is not reached.
    if (length != payload.size()) {
        destroy_descriptor(set, descriptor);
        // The wording follows what `length` measures: the payload itself, or only the extent of
        // its records when the library has no payload_length.
        const std::string whose = set.payload_length ? "the payload of " + options.like + " has "
                                                     : "the records of " + options.like + " span ";
        return CommandResult::failure(kExitUsage, options.input + " has " + std::to_string(payload.size()) +
                                                      " bytes, but " + whose + std::to_string(length) +
                                                      ": --like needs an EDIT file whose payload has the same length");
    }
    // decrypt_file touched every page of the payload: it is all there and writable.
    if (length > 0) std::memcpy(descriptor_payload(descriptor), payload.data(), length);
    return encrypted_to_file(set, descriptor, crypter.key_for(options.generation), options.output);
}

// Builds a descriptor from nothing but the payload. set_payload may be null in a crypter set, so
// encrypt_to_file has to check for it before calling this.
CommandResult encrypt_raw(const CrypterLibrary& crypter, const CryptOptions& options,
                          const std::vector<std::uint8_t>& payload) {
    const CrypterSet& set = crypter.set_for(options.generation);
    FileDescriptor descriptor = nullptr;
    // Starts as a refusal, so that only a 0 returned by set_payload counts as acceptance.
    int refused = -1;
    // Both library calls run under the fault guard, and a non-zero result from it is passed on as
    // the failure code.
    if (const int fault = guard_faults([&] {
            descriptor = set.create();
            if (descriptor) refused = set.set_payload(descriptor, payload.data(), static_cast<std::uint32_t>(payload.size()));
        })) {
        return encrypt_failure(fault);
    }
    // With no descriptor there is nothing to destroy; one whose payload was refused, below, still
    // has to be.
    if (!descriptor) return encrypt_failure(kEncryptGaveNoImage);
    if (refused != 0) {
        destroy_descriptor(set, descriptor);
        return encrypt_failure(kEncryptGaveNoImage);
    }
    return encrypted_to_file(set, descriptor, crypter.key_for(options.generation), options.output);
}

CommandResult encrypt_to_file(const CrypterLibrary& crypter, const CryptOptions& options) {
    std::vector<std::uint8_t> payload;
    // The size limit applies while reading, so an oversized input is turned away with its own
    // message. Both failures count as an input that could not be loaded.
    switch (read_file_bounded(utf8_path(options.input), max_edit_file_size(), payload)) {
        case ReadOutcome::Ok: break;
        case ReadOutcome::TooLarge:
            return CommandResult::failure(kExitLoadFailed, options.input + " is larger than any EDIT payload (" +
                                                               std::to_string(max_edit_file_size()) + " bytes)");
        case ReadOutcome::Unreadable: return CommandResult::failure(kExitLoadFailed, "cannot read " + options.input);
    }
    const CrypterSet& set = crypter.set_for(options.generation);
    // Tested before any descriptor is made. --like lifts the need for set_payload, because that
    // way writes straight into a decrypted payload.
    if (options.like.empty() && !set.set_payload) {
        return CommandResult::failure(
            kExitUsage,
            "this crypter library cannot encrypt a raw payload on its own (it has only the exports every crypter "
            "library has, no setPayload): give --like FILE, an EDIT file of the same generation whose payload has the "
            "same length as " + options.input + " (for example the file it was decrypted from)");
    }
    // --like wins even when the library has set_payload, so the option decides the way taken and
    // not the library.
    if (!options.like.empty()) return encrypt_like(crypter, options, payload);
    return encrypt_raw(crypter, options, payload);
}

// A raw payload does not tell its generation: encrypt needs --pes.
std::shared_ptr<CryptOptions> add_crypt_options(CLI::App& command, const char* input_help, const char* output_help,
                                                bool generation_required) {
    // CLI11 keeps references to these fields and fills them during parsing. The command's function
    // holds the same pointer, which keeps them alive until it runs.
    auto options = std::make_shared<CryptOptions>();
    add_generation_option(command, options->generation);
    if (generation_required) {
        // The description is replaced along with the requirement, because the shared one says that
        // the generation is detected when omitted. The option must already have been added for
        // get_option to find it.
        command.get_option("--pes")->required()->description("Game generation of the payload (" +
                                                             supported_generations_text() + ")");
    }
    command.add_option("INPUT", options->input, input_help)->required();
    command.add_option("-o,--output", options->output, output_help)->required();
    return options;
}

}  // namespace

CommandRun setup_decrypt(CLI::App& command) {
    // --pes stays optional here: left out, it leaves generation at 0 and decrypt_to_file takes the
    // detecting way.
    auto options = add_crypt_options(command, "Encrypted EDIT file", "Where the payload goes", false);
    return [options] {
        return run_with_crypter([&](const CrypterLibrary& crypter) { return decrypt_to_file(crypter, *options); });
    };
}

CommandRun setup_encrypt(CLI::App& command) {
    auto options = add_crypt_options(command, "Raw payload", "Where the encrypted EDIT file goes", true);
    command.add_option("--like", options->like,
                       "An EDIT file of the same generation whose payload has the payload's length: it is decrypted, "
                       "its payload replaced, and encrypted (any crypter library can do this; without --like the "
                       "library needs setPayload)");
    return [options] {
        return run_with_crypter([&](const CrypterLibrary& crypter) { return encrypt_to_file(crypter, *options); });
    };
}

}  // namespace fe::cli
